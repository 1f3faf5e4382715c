/*
 * Makes the hopping mark for a button's corner and decides from stored preferences whether it
 * shows. AttentionMark builds it hidden with its hop already set up, and Init later switches it on
 * or off.
 */
#include "classic/dialogs/PassionTutIcon.h"

#include "engine/animation/Tweens.h"
#include "foundation/C.h"
#include "kit/Kit.h"
#include "platform/Preferences.h"

namespace classic {

namespace {

void hop(engine::Object& badge)
{
    constexpr float HopSeconds = 0.6f;
    engine::tween::Sequence(badge)
        .AppendInterval(C::GameConfig::DelayTimeBetweenLoops)
        .Append(engine::tween::PunchScale(badge, {0.3f, 0.3f}, HopSeconds, 5))
        .SetLoops(-1)
        .OnRealTime();
}

} // namespace

PassionTutIcon& PassionTutIcon::Build(kit::Parent button, Type type)
{
    return AttentionMark(button).Add<PassionTutIcon>(type);
}

void PassionTutIcon::Init()
{
    const bool help = platform::Preferences::GetInt(C::PlayerPrefKeys::HelpTutorial) == 0;
    const bool control = platform::Preferences::GetInt(C::PlayerPrefKeys::ControllerTutorial) == 0;
    // ControlThenHelp stays visible until both tutorials are used; Type::None matches no case and
    // stays hidden.
    GetObject().SetActive((_type == Type::ControlThenHelp && (control || help)) || (_type == Type::Help && help) ||
                          (_type == Type::Control && control));
}

void PassionTutIcon::Hold(bool held)
{
    // Relies on AttentionMark adding the badge as the mark's first child.
    engine::Object& badge = *GetObject().Children().front();
    // Killed before the scale is reset, or a hop under way could leave the badge enlarged. It also
    // keeps repeated releases from stacking hops.
    engine::tween::Kill(badge);
    badge.SetLocalScale(1.0f);
    if (!held) {
        hop(badge);
    }
}

engine::Object& AttentionMark(kit::Parent parent)
{
    auto& mark = kit::Box(parent, {.name = "Attention", .anchor = kit::TopRight, .at = {18, 22}, .size = {60, 60}});
    hop(kit::Badge(mark, "!", kit::Primary, {.size = {60, 60}}).GetObject());
    mark.SetActive(false);
    return mark;
}

} // namespace classic

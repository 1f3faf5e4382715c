/*
 * Drives the hints around a special attack through four animator flags, a backdrop fade and two
 * waiting tasks. Init picks the texts for a type, Show opens a step, OnAttackStart takes the hints
 * away, and Hide puts everything back. Preparing takes one of two ways: the intro with its OK
 * button, or a gesture hand that appears after a delay. NeedsIntro decides between them from a
 * saved preference, and OnAttackStart asks it again before marking the intro as done.
 */
#include "player/attacks/SpecialAttackOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XSkeletonGraphic.h"
#include "foundation/widgets/XText.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

#include <array>
#include <fmt/format.h>

namespace player {

using foundation::TextHelper;

namespace {

constexpr float CirclingHandScale = 0.65f;
constexpr float FadeSeconds = 0.25f;
constexpr float HandDelaySeconds = 1.0f;
/// Where the hand stays clear of the character. Only the circling one goes round it.
constexpr engine::Vec2 HandPosition{0.0f, -330.0f};

struct Hint {
    std::string_view name;
    std::string_view introKey;
    std::string_view gestureKey;
    std::string_view handAnimation;
};

/// In the order of the attack types. The names end the saved first-use keys; two keep the older names of their attacks.
constexpr std::array<Hint, 6> Hints{{
    {"katana_basic", "katana_basic_intro", "gesture_swipe", "tutorial_swipe"},
    {"katana_advanced", "katana_advanced_intro", "gesture_swipe", "tutorial_swipe"},
    {"lighting_1", "katana_lighting_1_intro", "gesture_shake", "tutorial_shake"},
    {"jizo", "katana_lighting_2_intro", "gesture_tap", "tutorial_click"},
    {"tengu", "katana_wind_1_intro", "gesture_flick", "tutorial_flick"},
    {"wind_2", "katana_wind_2_intro", "gesture_circle", "tutorial_circling"},
}};

const Hint& hintOf(data::SpecialAttackType type)
{
    // A type beyond the table gets the basic katana's hint instead of reading past the end.
    const auto index = static_cast<std::size_t>(type);
    return index < Hints.size() ? Hints[index] : Hints.front();
}

} // namespace

// The hand's scale is remembered here, so it must be set before the overlay is made. Resets and
// all gestures but circling go back to it.
SpecialAttackOverlay::SpecialAttackOverlay(const Options& parts)
    : _parts(parts), _originalAnimScale(parts.hand.GetObject().LocalScale())
{
}

std::string SpecialAttackOverlay::FirstUseKey(Type type)
{
    // The basic katana gives "first_active_special_attack_katana_basic". Another name in the table
    // would make a saved first use look as if it had never happened.
    return fmt::format("first_active_special_attack_{}", hintOf(type).name);
}

bool SpecialAttackOverlay::NeedsIntro(Type type)
{
    return type == Type::KATANA_BASIC && platform::Preferences::GetInt(FirstUseKey(type), 0) == 0;
}

void SpecialAttackOverlay::Init(Type type)
{
    _attackType = type;
    // The same as SetAnimScale(1). A scale of 1.2 would give 1.2 * 0.65 = 0.78.
    _animScale = CirclingHandScale;
    _parts.doubleTapText.GetObject().SetActive(false);
    ResetAnimation();
    _parts.introText.SetValue(TextHelper::GetTextByKey(hintOf(type).introKey));
    _parts.gestureText.SetValue(TextHelper::GetTextByKey(hintOf(type).gestureKey));
}

void SpecialAttackOverlay::SetAnimScale(float scale)
{
    _animScale = scale * CirclingHandScale;
}

void SpecialAttackOverlay::Show(int step)
{
    GetObject().SetActive(true);
    if (step == WaitForDoubleTap) {
        _parts.animator.SetBool("active", false);
        _parts.doubleTapText.GetObject().SetActive(_attackType == Type::KATANA_ADVANCED);
    }
    if (step != Prepare) {
        return;
    }

    _parts.animator.SetBool("active", true);
    _parts.doubleTapText.GetObject().SetActive(false);
    _parts.blurBg.GetObject().SetActive(true);
    engine::tween::Fade(_parts.blurBg, 1.0f, FadeSeconds);
    // With the intro still due, no hand is scheduled, as the intro brings its own demonstration.
    if (!NeedsIntro(_attackType)) {
        _handWait.Restart(showHandSoon());
        return;
    }
    _parts.animator.SetBool("firsttime", true);
    // Taken off first, so that preparing twice without Hide in between leaves one handler and one
    // click counts once.
    _parts.okButton.OnClicked.Unsubscribe(this);
    _parts.okButton.OnClicked.Subscribe(this, &SpecialAttackOverlay::onOK);
    services::TrackingManager::TrackTutorialStep("tt_basic05");
}

void SpecialAttackOverlay::OnAttackStart()
{
    hideHand();
    // During the very first attack the preference is still 0, so this picks "end". The key may
    // only be written after the check, or the first attack would take the "start" way.
    if (!NeedsIntro(_attackType)) {
        _parts.animator.SetBool("start", true);
        return;
    }
    _parts.animator.SetBool("end", true);
    platform::Preferences::SetInt(FirstUseKey(_attackType), 1);
}

void SpecialAttackOverlay::Hide()
{
    ResetAnimation();
    HideText();
    _parts.okButton.OnClicked.Unsubscribe(this);
    // A click still waiting for a listener is dropped here. ResetAnimation alone leaves it
    // waiting.
    _okWait.Cancel();
}

void SpecialAttackOverlay::HideText()
{
    _parts.doubleTapText.GetObject().SetActive(false);
}

void SpecialAttackOverlay::ResetAnimation()
{
    GetObject().SetActive(false);
    // A fade still running would lift the alpha again after it is set to 0 below.
    engine::tween::Kill(_parts.blurBg);
    _parts.blurBg.GetObject().SetActive(false);
    _parts.blurBg.SetAlpha(0.0f);
    hideHand();
    _parts.hand.GetObject().SetLocalScale(_originalAnimScale);
    for (const char* flag : {"end", "start", "firsttime", "active"}) {
        _parts.animator.SetBool(flag, false);
    }
}

void SpecialAttackOverlay::onOK()
{
    _parts.animator.SetBool("start", true);
    _okWait.Restart(deliverOK());
}

engine::Task<> SpecialAttackOverlay::deliverOK()
{
    // The run only listens once its preparation is over, and a quick player is there first.
    while (!OnOKClicked.HasHandlers()) {
        co_await engine::NextFrame();
    }
    OnOKClicked.Raise();
}

engine::Task<> SpecialAttackOverlay::showHandSoon()
{
    co_await engine::Seconds(HandDelaySeconds);
    // Type and scale are read after the delay, so a SetAnimScale during that second still counts.
    // The circling hand sits at the centre, the others below it.
    const bool circling = _attackType == Type::WIND_2;
    engine::Object& hand = _parts.hand.GetObject();
    hand.SetLocalPosition(circling ? engine::Vec2{} : HandPosition);
    hand.SetLocalScale(circling ? engine::Vec2{_animScale} : _originalAnimScale);
    hand.SetActive(true);
    _parts.hand.SetAnimationName(hintOf(_attackType).handAnimation);
    _parts.gestureText.GetObject().SetActive(true);
}

void SpecialAttackOverlay::hideHand()
{
    _handWait.Cancel();
    _parts.hand.GetObject().SetActive(false);
    _parts.gestureText.GetObject().SetActive(false);
}

} // namespace player

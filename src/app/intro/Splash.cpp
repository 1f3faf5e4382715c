#include "app/intro/Splash.h"

#include "engine/animation/Tweens.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Application.h"

namespace app {

GameVersion::GameVersion(foundation::XText& txtVersion)
{
    txtVersion.SetValue(fmt::format("V{}", platform::Application::Version()));
}

engine::Object& BuildLogo(kit::Parent parent, const kit::Place& place)
{
    auto& logo = kit::Box(parent, place.Or("Logo", {1000, 600}));
    kit::Rays(logo, kit::color::Gold.WithAlpha(0.45f), 900);
    engine::tween::RotateBy(kit::Icon(logo, "ui/shuriken", 600).GetObject(), -360.0f, 12.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::Endless, engine::LoopType::Incremental)
        .OnRealTime();
    kit::Ribbon(logo, "HESTRAL", kit::Primary, {.size = {960, 250}});
    return logo;
}

void BuildSplash(engine::Object& root)
{
    // Below the screens: the boot may open a prompt at depth 0.
    auto& canvas = kit::ScreenCanvas(root, -1);
    kit::Backdrop(canvas);
    // High enough to stay clear of that prompt.
    BuildLogo(canvas, {.at = {0, 490}});
    widgets::Figure(canvas, "characters/ninja", "run", 1.8f, {.at = {170, -440}});
    widgets::Figure(canvas, "enemies/onigiri", "sushi_idle", 1.2f, {.at = {-110, -480}});
    widgets::Figure(canvas, "enemies/salmon_nigiri", "salmon_idle", 1.2f, {.at = {-290, -480}});
    root.Add<GameVersion>(widgets::Text(canvas, "", kit::Caption.Sized(34), {.anchor = kit::Bottom, .at = {0, 50}}));
}

} // namespace app

#include "app/intro/Splash.h"

#include "engine/animation/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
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

namespace {

constexpr float LogoPopSeconds = 0.45f;
constexpr float LogoFirstScale = 0.6f;
constexpr float CastRise = 70.0f;
constexpr float CastSeconds = 0.4f;

/// The splash opens on its sky, the logo pops up a frame later and the cast walks in after it. Drawn for the first
/// time all in one frame, their pictures held that frame for a tenth of a second and more, and the boot's clock,
/// which counts a stall only in part, kept the splash longer than it should be.
class SplashEntrance final : public engine::Component {
public:
    explicit SplashEntrance(engine::Object& canvas) : _canvas(canvas) {}

private:
    void OnStart() override { StartRoutine(enter()); }
    engine::Task<> enter();

    engine::Object& _canvas;
};

engine::Task<> SplashEntrance::enter()
{
    using namespace engine;
    co_await NextFrame();
    // High enough to stay clear of a prompt that the boot may open.
    Object& logo = BuildLogo(_canvas, {.at = {0, 490}});
    logo.SetLocalScale(LogoFirstScale);
    tween::Scale(logo, 1.0f, LogoPopSeconds).SetEase(Ease::OutBack).OnRealTime();

    // Two frames, as a group that is not yet seen is drawn only from the frame after its fade has begun.
    co_await NextFrame();
    co_await NextFrame();
    Object& cast = kit::Box(_canvas);
    auto& seen = cast.Add<CanvasGroup>(0.0f);
    tween::Fade(seen, 1.0f, CastSeconds).OnRealTime();
    auto& rect = cast.Get<ui::RectTransform>();
    rect.SetAnchoredPosition({0, -CastRise});
    tween::AnchorMoveY(rect, 0.0f, CastSeconds).SetEase(Ease::OutCubic).OnRealTime();
    widgets::Figure(cast, "characters/ninja", "run", 1.8f, {.at = {170, -440}});
    widgets::Figure(cast, "enemies/onigiri", "sushi_idle", 1.2f, {.at = {-110, -480}});
    widgets::Figure(cast, "enemies/salmon_nigiri", "salmon_idle", 1.2f, {.at = {-290, -480}});
}

} // namespace

void BuildSplash(engine::Object& root)
{
    // Below the screens: the boot may open a prompt at depth 0.
    auto& canvas = kit::ScreenCanvas(root, -1);
    kit::Backdrop(canvas);
    root.Add<GameVersion>(widgets::Text(canvas, "", kit::Caption.Sized(34), {.anchor = kit::Bottom, .at = {0, 50}}));
    root.Add<SplashEntrance>(canvas.GetObject());
}

} // namespace app

/*
 * Builds the look of the demo ad: a shaded canvas with a tag and a close button, three animated
 * dishes on a stage, and a dialog with the countdown and the final button. It sets up no behaviour
 * and hands back the four parts that the card drives.
 */
#include "platform/ads/DemoAdCard.h"

#include "engine/animation/Rig.h"
#include "kit/Kit.h"

namespace platform {

namespace {

// Above the demo banner's 30000, so that the two have a fixed order.
constexpr int SortOrder = 31000;

void addDish(engine::Object& stage, const char* rig, const char* animation, engine::Vec2 at, float scale)
{
    engine::Object& dish = kit::Box(stage, {.anchor = kit::Centre, .at = at, .size = {1, 1}});
    dish.SetLocalScale(scale);
    // The dishes run on the real clock, as the card's countdown does.
    dish.Add<engine::Rig>({.name = rig, .animation = animation, .clock = engine::Clock::Real});
}

} // namespace

DemoAdCardLayout BuildDemoAdCardLayout(engine::Object& root, bool rewarded)
{
    auto& canvas = kit::ScreenCanvas(root, SortOrder);
    kit::Shade(canvas, kit::color::Indigo);
    kit::Backdrop(canvas);
    kit::Tag(canvas, "DEMO AD", kit::Gold, {.anchor = kit::TopLeft, .at = {48, -72}});
    auto& close = kit::IconButton(canvas, "ui/close", kit::Primary,
                                  {.name = "CloseAd", .anchor = kit::TopRight, .at = {-40, -40}});

    auto& stage = kit::Box(canvas, {.anchor = kit::Centre, .at = {0, 430}, .size = {900, 600}});
    kit::Rays(stage, kit::color::Gold.WithAlpha(0.35f), 1000);
    kit::Glow(stage, kit::color::Cream.WithAlpha(0.6f), 760);
    addDish(stage, "enemies/uni", "uni_idle", {-310, -70}, 1.9f);
    addDish(stage, "enemies/onigiri", "sushi_idle", {310, -70}, 1.9f);
    addDish(stage, "enemies/salmon_nigiri", "salmon_idle", {0, 0}, 3.0f);

    auto& panel = kit::Dialog(canvas, "Sushi Break", {.anchor = kit::Centre, .at = {0, -360}});
    kit::Body(panel, "This is a demo ad. It sells nothing and sends nothing anywhere.");
    if (rewarded) {
        kit::Label(panel, "Watch to the end to earn your reward.", kit::Note);
    }
    // The blank is a placeholder that the countdown overwrites on its first step.
    auto& status = kit::Label(panel, " ", kit::Strong.Sized(58));
    auto& progress = kit::Bar(panel);
    auto& proceed = kit::Button(panel, "Continue", kit::Jade, {.name = "FinishAd", .size = {520, kit::Auto}});
    // These are references into the tree under the root, so the layout must not be used once the
    // root is gone.
    return {.status = status, .progress = progress, .close = close.Control, .proceed = proceed.Control};
}

} // namespace platform

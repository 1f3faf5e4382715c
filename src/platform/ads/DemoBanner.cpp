/*
 * Builds the demo banner's strip and keeps it off the controls. A routine on the root looks again
 * every fifth of a second, stacks the strip above whatever controls it would cover, and hides it
 * if that takes it too high.
 */
#include "platform/ads/DemoBanner.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Query.h"
#include "kit/Kit.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int SortOrder = 30000;
constexpr float CheckSeconds = 0.2f;
constexpr float HighestRise = 260.0f;

} // namespace

engine::Object& DemoBanner::Create(Options place)
{
    engine::Object& root = engine::Object::Create("DemoBanner");
    root.KeepAcrossLoads();
    auto& strip = kit::Solid(kit::ScreenCanvas(root, SortOrder), kit::color::Plum,
                             {.name = "DemoBannerStrip", .anchor = kit::BottomLeft, .size = {place.width, Height}});
    auto& row = kit::AsRow(kit::Rounded(strip, kit::color::Cream, {.size = {kit::Full, kit::Full}, .margin = {8, 8}}),
                           {.gap = 20, .padding = {20, 0}});
    kit::Tag(row, "DEMO AD");
    kit::Label(row, "Fresh sushi, served flying", kit::Strong.Sized(38));
    kit::Icon(row, "ui/shuriken", 64);
    root.Add<DemoBanner>(strip.GetObject(), place);
    return root;
}

DemoBanner::DemoBanner(engine::Object& strip, Options place) : _strip(strip), _place(place) {}

void DemoBanner::OnEnable()
{
    StartRoutine(keepClearOfControls());
}

engine::Task<> DemoBanner::keepClearOfControls()
{
    while (true) {
        // While the pointer is off no control can be found, though they are still there.
        if (engine::ui::Pointer::Reaches(GetObject())) {
            // Skipping the check leaves the strip where it was, rather than dropping it onto
            // controls that are merely unreachable now.
            settle();
        }
        co_await engine::RealSeconds(CheckSeconds);
    }
}

void DemoBanner::settle()
{
    // The canvas's origin is its middle.
    const engine::Vec2 corner = -engine::CanvasSize / 2.0f;
    const float left = corner.x + _place.left;
    const float lowest = corner.y + std::max(_place.bottom, 0.0f);

    auto controls = engine::ui::ReachableControls();
    // One pass is enough only from the lowest control upwards. From 0 the strip reaches 96: a
    // control at 50 to 120 lifts it to 120, then one at 130 to 200 lifts it to 200. In the other
    // order the upper one would be passed over.
    std::ranges::sort(controls, {}, [](const auto& control) { return control.rect.min.y; });
    float bottom = lowest;
    for (const auto& control : controls) {
        const engine::Rect& rect = control.rect;
        if (rect.max.x > left && rect.min.x < left + _place.width && rect.min.y < bottom + Height) {
            bottom = std::max(bottom, rect.max.y);
        }
    }
    // Only the strip is switched off, not the root that holds this component, so a later check can
    // show it again.
    _strip.SetActive(bottom - lowest <= HighestRise);
    _strip.SetPosition({left + _place.width / 2.0f, bottom + Height / 2.0f});
}

} // namespace platform

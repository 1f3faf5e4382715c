#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

/// What a player would see and could touch, for the test driver and for tests.
namespace engine::ui {

struct ReachableControl {
    std::string name;
    /// The visible texts on the control, joined by spaces.
    std::string caption;
    /// The same texts, one by one.
    std::vector<std::string> texts;
    /// In canvas space, as is `point`, where a tap really reaches the control.
    Rect rect;
    Vec2 point{};
};

/// The texts on the canvases without their markup, back to front; not those faded out, clipped or off the canvas.
std::vector<std::string> VisibleTexts();

/// The controls that a tap would operate right now, back to front.
std::vector<ReachableControl> ReachableControls();

/// The foremost reachable control with that object name or caption, or else with that among its texts.
std::optional<ReachableControl> FindControl(std::string_view nameOrCaption);

} // namespace engine::ui

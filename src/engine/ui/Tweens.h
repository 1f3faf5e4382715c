#pragma once

#include "engine/animation/Tweens.h"

namespace engine::ui {
class Image;
class RectTransform;
class Slider;
} // namespace engine::ui

/// More tweens for the interface, beside `tween::AnchorMove` and `tween::Resize`.
namespace engine::tween {

Tween AnchorMoveX(ui::RectTransform& rect, float to, float seconds);
Tween AnchorMoveY(ui::RectTransform& rect, float to, float seconds);
Tween Fill(ui::Image& image, float to, float seconds);
Tween Fill(ui::Slider& slider, float to, float seconds);

} // namespace engine::tween

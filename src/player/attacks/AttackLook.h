#pragma once

#include "battle/Layers.h"

/// Where the pieces of a special attack are drawn.
namespace player::look {

/// The backdrop darkens the ground and leaves bright whatever lies or stands on it.
inline constexpr int BackdropLayer = battle::SortingLayer::Ground;
inline constexpr int BackdropOrder = 1000;
inline constexpr int GroundLayer = battle::SortingLayer::GroundEffects;
/// Under the figures, like shurikens and blasts: whatever the attack sweeps up stays in sight in it.
inline constexpr int AirLayer = battle::SortingLayer::Shurikens;
/// Behind the run's own controls, and behind every dialog.
inline constexpr int OverlayCanvasOrder = -1;

} // namespace player::look

#pragma once

#include "engine/core/Math.h"
#include "foundation/C.h"

namespace battle {

/// The physics layers, for `Object::SetLayer` and `engine::MaskOf`.
namespace PhysicsLayer {
inline constexpr int Default = 0;
/// Every battle object, items included.
inline constexpr int Block = 8;
inline constexpr int Ball = 9;
/// What shurikens and the aim guide rebound from.
inline constexpr int Wall = 10;
/// The triggers just outside the view.
inline constexpr int Boundary = C::GameConfig::Layer::Boundary;
} // namespace PhysicsLayer

namespace Tags {
inline constexpr const char* Block = C::GameConfig::Tag::Block;
inline constexpr const char* Ball = C::GameConfig::Tag::Ball;
/// The area in which blocks can be hurt.
inline constexpr const char* DamageArea = "aoe";
} // namespace Tags

/// The sorting layers of the field, back to front. Every canvas is drawn over all of them.
///
/// Whatever stands on the field is drawn over what flies and bursts across it, so that however crowded a fight grows,
/// every enemy, its number and the ninja stay in sight.
namespace SortingLayer {
inline constexpr int Ground = -4;
/// What lies flat: rings, zones, scorch marks, the aim guide.
inline constexpr int GroundEffects = -3;
inline constexpr int Walls = -2;
/// Shurikens and their trails, and the blasts and bolts they set off.
inline constexpr int Shurikens = -1;
/// Whatever stands on the field, in `DepthOrder`: blocks, items, the character.
inline constexpr int Figures = 0;
/// What figures wear: coins, energy, ice, warnings.
inline constexpr int ItemText = 1;
/// Sparks and bursts: small, and over what they burst from.
inline constexpr int Effects = 2;
/// What flies off to the interface.
inline constexpr int CanvasEffect = 3;
} // namespace SortingLayer

/// The orders left free between two depths, for a figure's number and attachments.
inline constexpr int SortingOrderSpacing = 100;

/// The sorting order of a figure at that height: the lower, the further in front.
inline int DepthOrder(float y)
{
    return (1000 - engine::TruncateToInt(y * 100.0f)) * SortingOrderSpacing;
}

} // namespace battle

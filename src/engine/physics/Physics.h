#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace engine {

struct CastHit {
    Collider* collider = nullptr;
    /// The circle's centre when it touches.
    Vec2 centroid{};
    Vec2 normal{};
    float distance = 0.0f;
    /// The share of the cast's length that was travelled.
    float fraction = 0.0f;
};

/// The first collider on the given layers, solid or trigger, that a circle would touch on its way. One that it starts
/// in is hit at distance 0. A radius of 0 makes it a ray.
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask layers = AllLayers);

/// Advances the bodies by one fixed step and raises the contacts. The frame loop calls it.
void StepPhysics();

} // namespace engine

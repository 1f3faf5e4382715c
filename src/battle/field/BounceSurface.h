#pragma once

#include "engine/scene/Component.h"

namespace battle {

/// Marks a wall: a shuriken that touches it counts a bounce.
class BounceSurface final : public engine::Component {};

} // namespace battle

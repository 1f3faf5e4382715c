#pragma once

#include "engine/scene/Component.h"

namespace battle {

/// While enabled, marks a salmon as one that `SalmonMergeController` joins with another that it touches.
class BlockMerge final : public engine::Component {};

} // namespace battle

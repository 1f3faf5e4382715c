#pragma once

#include "battle/effects/Effect.h"
#include "data/tables/BlockType.h"
#include "engine/physics/Collider.h"

#include <string_view>

namespace battle {

/// What the template of one kind of block is made from.
struct BlockKind {
    data::BlockType Type = data::BlockType::Onigiri;
    /// Also the name of the picture of the figure at rest.
    std::string_view Rig;
    /// What the names of its animations begin with, unless an `IBlockAnimPrefix` says otherwise.
    std::string_view AnimPrefix;
    engine::Shape Shape;
    Effect::Type DestroyEffect = Effect::Type::BLOCK_DESTROY_RICEBALL;
    /// Its behaviour waits for animations to complete, so nothing else may play one when it is hit.
    bool DrivesOwnAnimations = false;
};

/// In the order of `data::BlockType`.
const std::vector<BlockKind>& BlockKinds();
/// Throws `std::out_of_range` for a number that is no kind.
const BlockKind& KindOf(data::BlockType type);

} // namespace battle

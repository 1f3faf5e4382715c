#pragma once

#include "battle/effects/Effect.h"
#include "data/tables/BlockType.h"
#include "engine/physics/Collider.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace battle {

class Block;

/// The outline of a kind's collider, written as a constant.
struct BlockOutline {
    enum class Form { Circle, Box, Triangle };

    Form Kind = Form::Circle;
    /// The radius of a circle, the width of a box, or the sign of x at a triangle's right angle.
    float X = 0.0f;
    /// The height of a box, or the sign of y at a triangle's right angle.
    float Y = 0.0f;

    engine::Shape ToShape() const;
};

/// Everything that makes one kind of block: its names, its row of the balance tables, its template and its behaviour.
/// `BlockKinds.cpp` has one row for each kind and checks them as it compiles.
struct BlockKind {
    data::BlockType Type = data::BlockType::Onigiri;
    /// How the enemy table, the saves and the logs spell it.
    std::string_view Name;
    /// The name of its row in the balance tables, which the four rice balls share.
    std::string_view TableName;
    /// The position of that row in `BlockOrder`; -1 for the salmon, which only comes from a merge.
    int Order = -1;
    /// Also the name of the picture of the figure at rest.
    std::string_view Rig;
    /// What the names of its animations begin with, unless an `IBlockAnimPrefix` says otherwise.
    std::string_view AnimPrefix;
    BlockOutline Outline;
    Effect::Type DestroyEffect = Effect::Type::BLOCK_DESTROY_RICEBALL;
    /// Its behaviour waits for animations to complete, so nothing else may play one when it is hit.
    bool DrivesOwnAnimations = false;
    /// Adds the components that make a plain block this kind; null for a kind that only walks.
    void (*AddBehaviours)(Block& block) = nullptr;
};

/// In the order of `data::BlockType`.
const std::array<BlockKind, data::BlockTypeCount>& BlockKinds();
/// Throws `std::out_of_range` for a number that is no kind.
const BlockKind& KindOf(data::BlockType type);
std::string_view NameOf(data::BlockType type);

/// The order of the per-kind rows and weights in the tables: each table name once, by `BlockKind::Order`.
std::span<const std::string_view> BlockOrder();
/// The position of a table name in `BlockOrder`, or -1.
int BlockOrderIndex(std::string_view tableName);
/// The kinds of the classic mode, which unlock one after the other, are the first of `BlockOrder`.
inline constexpr int ClassicKindCount = 7;
/// The kinds whose row has that name, in the order of their values: one, or the four rice balls.
const std::vector<data::BlockType>& KindsOfRow(std::string_view tableName);

/// Adds to a plain block what every kind has, and the components that make it its kind.
void AddKindBehaviours(Block& block);

} // namespace battle

#pragma once

#include "battle/effects/Effect.h"
#include "data/quests/TargetType.h"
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

/// How a merge weighs a kind (`BlockKind::MergeRank`): two plain kinds make the merge product; of two ranked kinds the
/// higher prevails, as a ranked kind does over a plain one; with an unranked kind the first of the pair prevails.
inline constexpr int Unranked = -1;
inline constexpr int PlainRank = 0;

/// Everything that makes one kind of block: its names, its row of the balance tables, its template and its behaviour.
/// `BlockKinds.cpp` has one row for each kind and checks them as it compiles.
struct BlockKind {
    data::BlockType Type = data::PlainBlockType;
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
    /// What a quest counts it as, beside an enemy of any kind.
    data::TargetType QuestTarget = data::TargetType::AllEnemy;
    /// The ice of the freeze rig that fits its shape.
    std::string_view FreezeLook = "square";
    /// How a merge weighs it: `Unranked`, `PlainRank` or a rank above.
    int MergeRank = Unranked;
    /// It is what two plain kinds make when they merge, and the one kind that merges with its like on touch.
    bool MergeProduct = false;
    /// What it plays when a merge makes it; without one it swells.
    std::string_view MergeEntrance;
    /// It walks a spiral, and the balance tables may have it come from the spiral's own points.
    bool Spirals = false;
    /// Its place in the wave director's pool for a wave that names no kinds; -1 outside it.
    int DefaultWavePlace = -1;
    /// Its place in the classic mode's guide to the enemies, and the ending of its "howto_name_" and "howto_des_"
    /// texts there; -1 for a kind that the guide leaves out.
    int HowToPlace = -1;
    std::string_view HowToKey;
    /// What the parade's event tree calls the stage of the unlocks at which it comes, for a classic kind that unlocks
    /// after the start.
    std::string_view ParadeStage;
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

/// The classic kinds from the start of `BlockOrder`, the rice balls, are there from the start; each later one unlocks
/// at a score of its own.
inline constexpr int ClassicKindsAtStart = 2;
/// The first kind of the row at that position of `BlockOrder`.
data::BlockType KindAtOrder(int order);

/// What two plain kinds make when they merge: the salmon.
data::BlockType MergeProduct();

/// The rice triangle with its right angle towards the corner of the field on the side of `at`: standing there, its
/// slope faces the middle.
data::BlockType TriangleFacing(engine::Vec2 at);

/// The wave director's pool for a wave that names no kinds, by `DefaultWavePlace`.
const std::vector<data::BlockType>& DefaultWaveKinds();
/// The kinds of the classic mode's guide, by `HowToPlace`.
const std::vector<data::BlockType>& HowToKinds();

/// Adds to a plain block what every kind has, and the components that make it its kind.
void AddKindBehaviours(Block& block);

} // namespace battle

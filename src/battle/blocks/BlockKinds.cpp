/*
 * Holds one constant table with a row for each kind of block, and answers from it what a kind
 * looks like, how it is shaped and which components it gets. The order of the table names, the
 * default wave and the guide are derived from the rows at compile time, so these lists cannot
 * drift from them. Static asserts stop the build when rows, places or keys do not fit together,
 * and the lookups below lean on those checks instead of testing again. A lookup by type indexes
 * the table directly, which works because each row stands at its type's value.
 */
#include "battle/blocks/BlockKinds.h"

#include "battle/Layers.h"
#include "battle/blocks/Block.h"
#include "battle/enemies/BlockAbsorb.h"
#include "battle/enemies/BlockCrossLaser.h"
#include "battle/enemies/BlockDanceVariant.h"
#include "battle/enemies/BlockDashSmoke.h"
#include "battle/enemies/BlockEggSpawner.h"
#include "battle/enemies/BlockInvisible.h"
#include "battle/enemies/BlockMerge.h"
#include "battle/enemies/BlockPusher.h"
#include "battle/enemies/BlockScale.h"
#include "battle/enemies/BlockShield.h"
#include "battle/enemies/BlockSpiral.h"
#include "battle/enemies/BlockSplit.h"
#include "battle/enemies/BlockTeleport.h"
#include "battle/enemies/BlockZigZagMover.h"
#include "battle/enemies/BossInkCaster.h"
#include "battle/enemies/CenterWeaveStrategy.h"
#include "battle/enemies/LaserCross.h"
#include "battle/enemies/SpawnerBreakAnimation.h"
#include "engine/render/Particles.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

namespace battle {

using namespace engine;

namespace {

using Type = data::BlockType;
using Burst = Effect::Type;
using Target = data::TargetType;
using Form = BlockOutline::Form;

// The radius travels in X, where ToShape reads it for a circle; Y plays no part.
constexpr BlockOutline circle(float radius)
{
    return {.Kind = Form::Circle, .X = radius};
}

constexpr BlockOutline box(float width, float height)
{
    return {.Kind = Form::Box, .X = width, .Y = height};
}

/// Half of a square, with the right angle at the corner that has these signs.
constexpr BlockOutline triangle(float x, float y)
{
    // Only the signs are given, as exactly 1 or -1. ToShape scales them to the real size, and
    // TriangleFacing compares them with ==, so another magnitude here would change the shape and
    // make the lookup miss the row.
    return {.Kind = Form::Triangle, .X = x, .Y = y};
}

// Half of each straight side, so the corners lie at 0.75 from the middle on both axes and the two
// straight sides are 1.5 long.
constexpr float TriangleHalfSide = 0.75f;
/// Where the tamago's animation leaves its halves.
constexpr std::array<Vec2, 2> HalfAnchors{{{-0.7f, 0.0f}, {0.7f, 0.0f}}};
constexpr Vec2 TakoMouth{0.0f, -0.19f};
constexpr Vec2 RunnerFeet{0.0f, -0.55f};

// Runs each time a TakoNigiri block is given its behaviours, and returns a fresh list by value for
// that block's ink caster.
std::vector<Picture> inkSplats()
{
    std::vector<Picture> splats;
    for (const char* name : {"effects/ink_splat1", "effects/ink_splat2", "effects/ink_splat3"}) {
        Picture::Preload(name);
        splats.push_back(Picture::Load(name));
    }
    return splats;
}

// Passes the full thickness, twice the half that BlockCrossLaser declares, so the drawn beams and
// that class follow one constant. The beams sit on a child object of the block.
LaserCross& addBeams(Object& block)
{
    Picture::Preload("effects/laser");
    return block.AddChild("Beams").Add<LaserCross>(2.0f * BlockCrossLaser::BeamHalfThickness, SortingLayer::Effects);
}

// The particles do not play when the object is enabled; the reference returned goes to
// BlockDashSmoke. Over its life a puff goes from 0.5 to 1.2 of its size while its alpha falls from
// 0.9 to 0, so it fades out instead of popping away.
Particles& addPuffs(Object& block)
{
    return block.AddChild("Puffs", RunnerFeet)
        .Add<Particles>({.pictures = {"effects/particles#smoke"},
                         .playOnEnable = false,
                         .box = {0.6f, 0.1f},
                         .speed = {0.1f, 0.5f},
                         .lifetime = {0.7f, 1.0f},
                         .size = {0.7f, 1.1f},
                         .rotation = {0.0f, 360.0f},
                         .sizeOverLife = {0.5f, 1.0f, 1.2f},
                         .alphaOverLife = {0.9f, 0.7f, 0.0f},
                         .layer = SortingLayer::GroundEffects});
}

// One row a kind, in the order of its value. The zig-zag and the laser sushi are drawn in their own colours, which a
// tint would only bleach.
constexpr std::array<BlockKind, data::BlockTypeCount> Kinds{{
    {.Type = Type::SalmonNigiri,
     .Name = "SalmonNigiri",
     .TableName = "salmon_nigiri",
     .Rig = "enemies/salmon_nigiri",
     .AnimPrefix = "salmon_",
     .Outline = box(1.5f, 1.25f),
     .DestroyEffect = Burst::BLOCK_DESTROY_SALMON,
     .QuestTarget = Target::Salmon,
     .MergeRank = 1,
     .MergeProduct = true,
     .DefaultWavePlace = 3,
     .HowToPlace = 2,
     .HowToKey = "salmon",
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockMerge>(); }},
    {.Type = Type::Onigiri,
     .Name = "Onigiri",
     .TableName = "onigiri",
     .Order = 0,
     .Rig = "enemies/onigiri",
     .AnimPrefix = "sushi_",
     .Outline = circle(0.7f),
     .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL,
     .QuestTarget = Target::Sushi,
     .MergeRank = PlainRank,
     .MergeEntrance = "salmon_sushi",
     .DefaultWavePlace = 0,
     .HowToPlace = 1,
     .HowToKey = "sushi"},
    {.Type = Type::OnigiriSankakuBottomLeft,
     .Name = "OnigiriSankakuBottomLeft",
     .TableName = "onigiri_sankaku",
     .Order = 1,
     .Rig = "enemies/onigiri_sankaku_bottom_left",
     .AnimPrefix = "riceball1_",
     .Outline = triangle(-1, -1),
     .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL,
     .QuestTarget = Target::TriangleEnemy,
     .FreezeLook = "riceball1",
     .MergeRank = PlainRank,
     .DefaultWavePlace = 1,
     .HowToPlace = 0,
     .HowToKey = "riceball"},
    {.Type = Type::OnigiriSankakuTopLeft,
     .Name = "OnigiriSankakuTopLeft",
     .TableName = "onigiri_sankaku",
     .Order = 1,
     .Rig = "enemies/onigiri_sankaku_top_left",
     .AnimPrefix = "riceball2_",
     .Outline = triangle(-1, 1),
     .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL,
     .QuestTarget = Target::TriangleEnemy,
     .FreezeLook = "riceball2",
     .MergeRank = PlainRank,
     .DefaultWavePlace = 2},
    {.Type = Type::OnigiriSankakuTopRight,
     .Name = "OnigiriSankakuTopRight",
     .TableName = "onigiri_sankaku",
     .Order = 1,
     .Rig = "enemies/onigiri_sankaku_top_right",
     .AnimPrefix = "riceball3_",
     .Outline = triangle(1, 1),
     .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL,
     .QuestTarget = Target::TriangleEnemy,
     .FreezeLook = "riceball3",
     .MergeRank = PlainRank},
    {.Type = Type::OnigiriSankakuBottomRight,
     .Name = "OnigiriSankakuBottomRight",
     .TableName = "onigiri_sankaku",
     .Order = 1,
     .Rig = "enemies/onigiri_sankaku_bottom_right",
     .AnimPrefix = "riceball4_",
     .Outline = triangle(1, -1),
     .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL,
     .QuestTarget = Target::TriangleEnemy,
     .FreezeLook = "riceball4",
     .MergeRank = PlainRank},
    {.Type = Type::MochiMizuSakura,
     .Name = "MochiMizuSakura",
     .TableName = "mochi_mizu_sakura",
     .Order = 3,
     .Rig = "enemies/mochi_mizu_sakura",
     .AnimPrefix = "mochi_",
     .Outline = circle(0.72f),
     .DestroyEffect = Burst::BLOCK_DESTROY_MOCHI,
     .DrivesOwnAnimations = true,
     .QuestTarget = Target::Invisible,
     .MergeRank = 3,
     .HowToPlace = 4,
     .HowToKey = "mizumochi",
     .ParadeStage = "Mochi",
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockInvisible>(block); }},
    {.Type = Type::NegikiriSakura,
     .Name = "NegikiriSakura",
     .TableName = "negikiri_sakura",
     .Order = 2,
     .Rig = "enemies/negikiri_sakura",
     .AnimPrefix = "sakura_",
     .Outline = circle(0.72f),
     .DestroyEffect = Burst::BLOCK_DESTROY_SAKURA,
     .DrivesOwnAnimations = true,
     .QuestTarget = Target::Teleport,
     .MergeRank = 2,
     .HowToPlace = 3,
     .HowToKey = "sakura",
     .ParadeStage = "Sakura",
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockTeleport>(block); }},
    {.Type = Type::Tamago,
     .Name = "Tamago",
     .TableName = "tamago",
     .Order = 4,
     .Rig = "enemies/tamago",
     .AnimPrefix = "egg_",
     .Outline = box(1.5f, 1.3f),
     .DestroyEffect = Burst::BLOCK_DESTROY_EGG,
     .DrivesOwnAnimations = true,
     .QuestTarget = Target::Split,
     .MergeRank = 4,
     .HowToPlace = 5,
     .HowToKey = "egg",
     .ParadeStage = "Egg",
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockSplit>(block, HalfAnchors); }},
    {.Type = Type::Kakigori,
     .Name = "Kakigori",
     .TableName = "kakigori",
     .Order = 5,
     .Rig = "enemies/kakigori",
     .AnimPrefix = "kakigori_",
     .Outline = circle(0.72f),
     .DestroyEffect = Burst::BLOCK_DESTROY_KAKIGORI,
     .QuestTarget = Target::Spiral_Run,
     .MergeRank = 5,
     .Spirals = true,
     .HowToPlace = 6,
     .HowToKey = "kakigori",
     .ParadeStage = "Kakigori",
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockSpiral>(block); }},
    {.Type = Type::Gummybear,
     .Name = "Gummybear",
     .TableName = "gummybear",
     .Order = 6,
     .Rig = "enemies/gummybear",
     .AnimPrefix = "gummybear_",
     .Outline = box(1.2f, 1.45f),
     .DestroyEffect = Burst::BLOCK_DESTROY_GUMMYBEAR,
     .DrivesOwnAnimations = true,
     .QuestTarget = Target::Absorb,
     .MergeRank = 6,
     .HowToPlace = 7,
     .HowToKey = "gummy_bear",
     .ParadeStage = "GummyBear",
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockAbsorb>(block); }},
    {.Type = Type::Uni,
     .Name = "Uni",
     .TableName = "uni",
     .Order = 7,
     .Rig = "enemies/uni",
     .AnimPrefix = "uni_",
     .Outline = circle(0.72f),
     .DestroyEffect = Burst::BLOCK_DESTROY_UNI,
     .DefaultWavePlace = 4,
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockPusher>(block); }},
    {.Type = Type::SalmonEggNigiri,
     .Name = "SalmonEggNigiri",
     .TableName = "salmon_egg_nigiri",
     .Order = 8,
     .Rig = "enemies/salmon_egg_nigiri",
     .AnimPrefix = "salmon_egg_sushi_",
     .Outline = box(1.4f, 1.4f),
     .DestroyEffect = Burst::BLOCK_DESTROY_ROE,
     .DefaultWavePlace = 5,
     .AddBehaviours =
         [](Block& block) {
             // The egg is a kind with a row of its own, which adds no behaviours, so an egg does
             // not get a spawner in turn.
             block.GetObject().Add<BlockEggSpawner>(block, Type::SalmonEgg);
             block.GetObject().Add<SpawnerBreakAnimation>(block);
         }},
    {.Type = Type::SalmonEgg,
     .Name = "SalmonEgg",
     .TableName = "salmon_egg",
     .Order = 9,
     .Rig = "enemies/salmon_egg",
     .AnimPrefix = "salmon_egg_",
     .Outline = circle(0.55f),
     .DestroyEffect = Burst::BLOCK_DESTROY_ROE},
    {.Type = Type::TakoNigiri,
     .Name = "TakoNigiri",
     .TableName = "tako_nigiri",
     .Order = 10,
     .Rig = "enemies/tako_nigiri",
     .AnimPrefix = "tako_",
     .Outline = circle(0.82f),
     .DestroyEffect = Burst::BLOCK_DESTROY_TAKO,
     .AddBehaviours =
         [](Block& block) {
             block.GetObject().Add<BossInkCaster>(block, inkSplats(), TakoMouth);
             block.GetObject().Add<CenterWeaveStrategy>(block);
         }},
    {.Type = Type::ZigZagSushi,
     .Name = "ZigZagSushi",
     .TableName = "zigzag_sushi",
     .Order = 11,
     .Rig = "enemies/zigzag_sushi",
     .AnimPrefix = "sushi_",
     .Outline = box(1.45f, 1.25f),
     .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL,
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockZigZagMover>(block, TintPreset::None); }},
    {.Type = Type::LaserSushi,
     .Name = "LaserSushi",
     .TableName = "laser_sushi",
     .Order = 12,
     .Rig = "enemies/laser_sushi",
     .AnimPrefix = "laser_sushi_",
     .Outline = circle(0.7f),
     .DestroyEffect = Burst::BLOCK_DESTROY_SALMON,
     .AddBehaviours =
         [](Block& block) {
             Object& object = block.GetObject();
             // The argument is evaluated before the component is made, so the beams' child object
             // exists by the time BlockCrossLaser receives it.
             object.Add<BlockCrossLaser>(block, addBeams(object), TintPreset::None);
         }},
    {.Type = Type::CaptainSushi,
     .Name = "CaptainSushi",
     .TableName = "captain_sushi",
     .Order = 13,
     .Rig = "enemies/captain_sushi",
     .AnimPrefix = "captain_sushi_",
     .Outline = box(1.5f, 1.4f),
     .DestroyEffect = Burst::BLOCK_DESTROY_SALMON},
    {.Type = Type::ShieldSushi,
     .Name = "ShieldSushi",
     .TableName = "shield_sushi",
     .Order = 14,
     .Rig = "enemies/shield_sushi",
     .AnimPrefix = "shield_sushi1_",
     .Outline = circle(0.75f),
     .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL,
     .AddBehaviours = [](Block& block) { block.GetObject().Add<BlockShield>(block); }},
    {.Type = Type::DashingRiceball,
     .Name = "DashingRiceball",
     .TableName = "dashing_riceball",
     .Order = 15,
     .Rig = "enemies/dashing_riceball",
     .AnimPrefix = "dancing_riceball1_",
     .Outline = circle(0.62f),
     .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL,
     .AddBehaviours =
         [](Block& block) {
             Object& object = block.GetObject();
             object.Add<BlockDanceVariant>(block);
             // As with the laser, the puffs' child object is built first and handed over by
             // reference.
             object.Add<BlockDashSmoke>(block, addPuffs(object));
         }},
}};

/// The rows' positions run from 0 with no gap.
constexpr int OrderSize = [] {
    // Starts at -1 so that a table without any position would give a size of 0. The highest
    // position here is 15, which makes the size 16.
    int most = -1;
    for (const BlockKind& kind : Kinds) {
        most = std::max(most, kind.Order);
    }
    return most + 1;
}();

// KindOf indexes by the value of the type, so a row out of place would answer for another kind.
// The name tests also catch a table with too few rows: the array fills up with default rows, whose
// names are empty.
constexpr bool rowsAreInTheOrderOfTheirValues()
{
    for (std::size_t i = 0; i < Kinds.size(); ++i) {
        if (static_cast<std::size_t>(Kinds[i].Type) != i || Kinds[i].Name.empty() || Kinds[i].TableName.empty()) {
            return false;
        }
    }
    return true;
}

/// Each position of the order has one table name, and each table name one position; only the salmon has none.
constexpr bool orderIsOneToOne()
{
    // Walks the positions and remembers the table name met at each. A second, different name
    // fails, and so does a position that no row holds, as the name is then still empty. Several
    // rows may share a position if they share the name: the four triangles all hold position 1 as
    // "onigiri_sankaku".
    for (int position = 0; position < OrderSize; ++position) {
        std::string_view name;
        for (const BlockKind& kind : Kinds) {
            if (kind.Order == position && !name.empty() && name != kind.TableName) {
                return false;
            }
            if (kind.Order == position) {
                name = kind.TableName;
            }
        }
        if (name.empty()) {
            return false;
        }
    }
    // The other direction: the loop above would accept one table name at two positions, and
    // BlockOrderIndex would then find only the first of them.
    for (const BlockKind& a : Kinds) {
        for (const BlockKind& b : Kinds) {
            if (a.TableName == b.TableName && a.Order != b.Order) {
                return false;
            }
        }
        // A row that leaves out its order would silently be missing from the lists by position, so
        // only the salmon may have a negative one.
        if (a.Order < 0 && a.Type != Type::SalmonNigiri) {
            return false;
        }
    }
    return true;
}

static_assert(rowsAreInTheOrderOfTheirValues(), "each row of Kinds stands at its kind's value, with its names");
static_assert(orderIsOneToOne(), "the positions in the tables run from 0, one table name each");
// The gummy bear stands at position 6, so this holds only while ClassicKindCount is 7. A kind put
// in before it has to move both numbers.
static_assert(Kinds[static_cast<std::size_t>(Type::Gummybear)].Order == ClassicKindCount - 1,
              "the gummy bear is the last kind that the classic mode unlocks");

// Inverts the rows: the index is the position and the value the table name. The four triangle rows
// write the same name to slot 1, and the asserts above have made sure that no slot stays empty.
constexpr std::array<std::string_view, OrderSize> Order = [] {
    std::array<std::string_view, OrderSize> order{};
    for (const BlockKind& kind : Kinds) {
        if (kind.Order >= 0) {
            order[static_cast<std::size_t>(kind.Order)] = kind.TableName;
        }
    }
    return order;
}();

/// The length of a list that the rows fill by their places in that member.
constexpr int placesIn(int BlockKind::*place)
{
    // Negative places do not count, so a member that no row fills gives a length of 0. The default
    // wave has places 0 to 5 and thus a length of 6; the guide has 0 to 7 and a length of 8.
    int most = -1;
    for (const BlockKind& kind : Kinds) {
        most = std::max(most, kind.*place);
    }
    return most + 1;
}

/// The places run from 0 with no gap, one row each.
constexpr bool placesAreOneEach(int BlockKind::*place)
{
    for (int at = 0; at < placesIn(place); ++at) {
        // A count of 0 is a gap and a count of 2 a clash. In listedBy a gap would leave the type
        // with the value 0 in the list, and in a clash the later row would overwrite the earlier.
        if (std::ranges::count(Kinds, at, place) != 1) {
            return false;
        }
    }
    return true;
}

/// The kinds at the places that their rows give them in that member.
template <int BlockKind::*Place>
constexpr std::array<Type, placesIn(Place)> listedBy()
{
    // The member is a template argument because the length of the array depends on it and has to
    // be known at compile time. For the guide the list begins with OnigiriSankakuBottomLeft,
    // Onigiri and SalmonNigiri, from the places 0, 1 and 2.
    std::array<Type, placesIn(Place)> list{};
    for (const BlockKind& kind : Kinds) {
        if (kind.*Place >= 0) {
            list[static_cast<std::size_t>(kind.*Place)] = kind.Type;
        }
    }
    return list;
}

constexpr bool howToRowsHaveKeys()
{
    // The comparison is true in two cases: a place with a key, or neither of them. A place without
    // a key, or a key without a place, makes both sides equal and fails.
    return std::ranges::all_of(Kinds,
                               [](const BlockKind& kind) { return (kind.HowToPlace >= 0) != kind.HowToKey.empty(); });
}

/// Each classic kind that unlocks after the start has a stage, and only such a kind.
constexpr bool laterKindsHaveStages()
{
    return std::ranges::all_of(Kinds, [](const BlockKind& kind) {
        // The stages stand on the rows at positions 2 to 6, so the check passes only while
        // ClassicKindsAtStart is 2. The salmon, with its negative position, counts as not later
        // and must have no stage.
        const bool later = kind.Order >= ClassicKindsAtStart && kind.Order < ClassicKindCount;
        return later != kind.ParadeStage.empty();
    });
}

constexpr Type mergeProduct()
{
    const auto found = std::ranges::find(Kinds, true, &BlockKind::MergeProduct);
    // With no marked row there is nothing to dereference, so a default type stands in. It cannot
    // be told from a real answer, as the value 0 is a kind too; the assert that counts the marked
    // rows rules this case out.
    return found == Kinds.end() ? Type{} : found->Type;
}

static_assert(placesAreOneEach(&BlockKind::DefaultWavePlace) && placesAreOneEach(&BlockKind::HowToPlace),
              "the places in the default wave and in the guide run from 0, one row each");
static_assert(howToRowsHaveKeys(), "a kind in the guide has the key of its texts, and only such a kind");
static_assert(laterKindsHaveStages(), "each classic kind that unlocks later has a stage of the parade, and only such");
// The count comes first: only with exactly one marked row does the rank looked up through
// mergeProduct mean anything.
static_assert(std::ranges::count(Kinds, true, &BlockKind::MergeProduct) == 1 &&
                  Kinds[static_cast<std::size_t>(mergeProduct())].MergeRank > PlainRank,
              "one kind is what two plain kinds make, and it outranks them");

// Both lists are built after the asserts on their places, so each slot has been filled by exactly
// one row.
constexpr auto DefaultWave = listedBy<&BlockKind::DefaultWavePlace>();
constexpr auto HowTo = listedBy<&BlockKind::HowToPlace>();

} // namespace

// A triangle's right angle is the first corner, and the other two mirror it across one axis each.
// For the bottom left one, with X and Y of -1, the corners are (-0.75, -0.75), (0.75, -0.75) and
// (-0.75, 0.75).
Shape BlockOutline::ToShape() const
{
    switch (Kind) {
    case Form::Box:
        return Shape::Box({X, Y});
    case Form::Triangle:
        return Shape::Polygon(
            {Vec2{X, Y} * TriangleHalfSide, Vec2{-X, Y} * TriangleHalfSide, Vec2{X, -Y} * TriangleHalfSide});
    // Leaves the switch for the return below it, which also serves a value outside the enum, so
    // each path returns a shape.
    case Form::Circle:
        break;
    }
    return Shape::Circle(X);
}

const std::array<BlockKind, data::BlockTypeCount>& BlockKinds()
{
    return Kinds;
}

const BlockKind& KindOf(data::BlockType type)
{
    // The checked access throws std::out_of_range for a value beyond the table; a negative one
    // becomes a huge index and throws as well.
    return Kinds.at(static_cast<std::size_t>(type));
}

std::string_view NameOf(data::BlockType type)
{
    return KindOf(type).Name;
}

std::span<const std::string_view> BlockOrder()
{
    return Order;
}

int BlockOrderIndex(std::string_view tableName)
{
    // The index in the list is the position itself: "uni" gives 7. An unknown name gives -1, and
    // so does "salmon_nigiri", whose row has no position.
    const auto found = std::ranges::find(Order, tableName);
    return found == Order.end() ? -1 : static_cast<int>(found - Order.begin());
}

// Groups the kinds by position once, on the first call, and keeps them for the life of the
// program, so callers may hold on to the reference. Within a group the kinds follow the table:
// "onigiri_sankaku" gives bottom left, top left, top right, bottom right. A name without a
// position gives a shared empty list.
const std::vector<data::BlockType>& KindsOfRow(std::string_view tableName)
{
    static const std::vector<std::vector<Type>> rows = [] {
        std::vector<std::vector<Type>> kinds(Order.size());
        for (const BlockKind& kind : Kinds) {
            if (kind.Order >= 0) {
                kinds[static_cast<std::size_t>(kind.Order)].push_back(kind.Type);
            }
        }
        return kinds;
    }();
    static const std::vector<Type> none;
    const int position = BlockOrderIndex(tableName);
    // Both branches are const objects with static storage and the same type, so the result refers
    // to one of them and not to a temporary copy.
    return position < 0 ? none : rows[static_cast<std::size_t>(position)];
}

data::BlockType KindAtOrder(int order)
{
    // The list is not empty here, since the asserts give each position at least one row. Where
    // kinds share a position the first row wins, so 1 gives the bottom left triangle. A position
    // outside the order, negative ones included, throws from at().
    return KindsOfRow(Order.at(static_cast<std::size_t>(order))).front();
}

data::BlockType MergeProduct()
{
    return mergeProduct();
}

// Reduces the point to the signs of its corner and looks for the row with the same signs. Zero
// counts as positive, so (-0.2, 0) becomes (-1, 1) and gives the top left triangle.
data::BlockType TriangleFacing(Vec2 at)
{
    const float x = at.x < 0.0f ? -1.0f : 1.0f;
    const float y = at.y < 0.0f ? -1.0f : 1.0f;
    for (const BlockKind& kind : Kinds) {
        // Exact comparison of floats works here, as both sides are literal 1 or -1 and not results
        // of arithmetic.
        if (kind.Outline.Kind == Form::Triangle && kind.Outline.X == x && kind.Outline.Y == y) {
            return kind.Type;
        }
    }
    // The four triangle rows cover the four pairs of signs, so this is reached only if one of them
    // is taken out of the table.
    throw std::out_of_range("No rice triangle faces that corner");
}

const std::vector<data::BlockType>& DefaultWaveKinds()
{
    // Copied once from the compile-time array, because callers get a vector; later calls return
    // the same one.
    static const std::vector<Type> kinds(DefaultWave.begin(), DefaultWave.end());
    return kinds;
}

const std::vector<data::BlockType>& HowToKinds()
{
    static const std::vector<Type> kinds(HowTo.begin(), HowTo.end());
    return kinds;
}

// Needs a block whose type is already set, since the type picks the row. BlockScale goes on first
// and for every kind; rows that give no function, such as Onigiri and CaptainSushi, get nothing
// more.
void AddKindBehaviours(Block& block)
{
    block.GetObject().Add<BlockScale>(block);
    if (const auto add = KindOf(block.BlockType()).AddBehaviours) {
        add(block);
    }
}

} // namespace battle

#include "battle/blocks/BlockKinds.h"

namespace battle {

using engine::Shape;
using engine::Vec2;

namespace {

using Type = data::BlockType;
using Burst = Effect::Type;

/// Half of a square, with the right angle at the corner that has these signs.
Shape triangle(float x, float y)
{
    constexpr float HalfSide = 0.75f;
    return Shape::Polygon({Vec2{x, y} * HalfSide, Vec2{-x, y} * HalfSide, Vec2{x, -y} * HalfSide});
}

} // namespace

const std::vector<BlockKind>& BlockKinds()
{
    static const std::vector<BlockKind> kinds{
        {.Type = Type::SalmonNigiri,
         .Rig = "enemies/salmon_nigiri",
         .AnimPrefix = "salmon_",
         .Shape = Shape::Box({1.5f, 1.25f}),
         .DestroyEffect = Burst::BLOCK_DESTROY_SALMON},
        {.Type = Type::Onigiri,
         .Rig = "enemies/onigiri",
         .AnimPrefix = "sushi_",
         .Shape = Shape::Circle(0.7f),
         .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL},
        {.Type = Type::OnigiriSankakuBottomLeft,
         .Rig = "enemies/onigiri_sankaku_bottom_left",
         .AnimPrefix = "riceball1_",
         .Shape = triangle(-1, -1),
         .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL},
        {.Type = Type::OnigiriSankakuTopLeft,
         .Rig = "enemies/onigiri_sankaku_top_left",
         .AnimPrefix = "riceball2_",
         .Shape = triangle(-1, 1),
         .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL},
        {.Type = Type::OnigiriSankakuTopRight,
         .Rig = "enemies/onigiri_sankaku_top_right",
         .AnimPrefix = "riceball3_",
         .Shape = triangle(1, 1),
         .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL},
        {.Type = Type::OnigiriSankakuBottomRight,
         .Rig = "enemies/onigiri_sankaku_bottom_right",
         .AnimPrefix = "riceball4_",
         .Shape = triangle(1, -1),
         .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL},
        {.Type = Type::MochiMizuSakura,
         .Rig = "enemies/mochi_mizu_sakura",
         .AnimPrefix = "mochi_",
         .Shape = Shape::Circle(0.72f),
         .DestroyEffect = Burst::BLOCK_DESTROY_MOCHI,
         .DrivesOwnAnimations = true},
        {.Type = Type::NegikiriSakura,
         .Rig = "enemies/negikiri_sakura",
         .AnimPrefix = "sakura_",
         .Shape = Shape::Circle(0.72f),
         .DestroyEffect = Burst::BLOCK_DESTROY_SAKURA,
         .DrivesOwnAnimations = true},
        {.Type = Type::Tamago,
         .Rig = "enemies/tamago",
         .AnimPrefix = "egg_",
         .Shape = Shape::Box({1.5f, 1.3f}),
         .DestroyEffect = Burst::BLOCK_DESTROY_EGG,
         .DrivesOwnAnimations = true},
        {.Type = Type::Kakigori,
         .Rig = "enemies/kakigori",
         .AnimPrefix = "kakigori_",
         .Shape = Shape::Circle(0.72f),
         .DestroyEffect = Burst::BLOCK_DESTROY_KAKIGORI},
        {.Type = Type::Gummybear,
         .Rig = "enemies/gummybear",
         .AnimPrefix = "gummybear_",
         .Shape = Shape::Box({1.2f, 1.45f}),
         .DestroyEffect = Burst::BLOCK_DESTROY_GUMMYBEAR,
         .DrivesOwnAnimations = true},
        {.Type = Type::Uni,
         .Rig = "enemies/uni",
         .AnimPrefix = "uni_",
         .Shape = Shape::Circle(0.72f),
         .DestroyEffect = Burst::BLOCK_DESTROY_UNI},
        {.Type = Type::SalmonEggNigiri,
         .Rig = "enemies/salmon_egg_nigiri",
         .AnimPrefix = "salmon_egg_sushi_",
         .Shape = Shape::Box({1.4f, 1.4f}),
         .DestroyEffect = Burst::BLOCK_DESTROY_ROE},
        {.Type = Type::SalmonEgg,
         .Rig = "enemies/salmon_egg",
         .AnimPrefix = "salmon_egg_",
         .Shape = Shape::Circle(0.55f),
         .DestroyEffect = Burst::BLOCK_DESTROY_ROE},
        {.Type = Type::TakoNigiri,
         .Rig = "enemies/tako_nigiri",
         .AnimPrefix = "tako_",
         .Shape = Shape::Circle(0.82f),
         .DestroyEffect = Burst::BLOCK_DESTROY_TAKO},
        {.Type = Type::ZigZagSushi,
         .Rig = "enemies/zigzag_sushi",
         .AnimPrefix = "sushi_",
         .Shape = Shape::Box({1.45f, 1.25f}),
         .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL},
        {.Type = Type::LaserSushi,
         .Rig = "enemies/laser_sushi",
         .AnimPrefix = "laser_sushi_",
         .Shape = Shape::Circle(0.7f),
         .DestroyEffect = Burst::BLOCK_DESTROY_SALMON},
        {.Type = Type::CaptainSushi,
         .Rig = "enemies/captain_sushi",
         .AnimPrefix = "captain_sushi_",
         .Shape = Shape::Box({1.5f, 1.4f}),
         .DestroyEffect = Burst::BLOCK_DESTROY_SALMON},
        {.Type = Type::ShieldSushi,
         .Rig = "enemies/shield_sushi",
         .AnimPrefix = "shield_sushi1_",
         .Shape = Shape::Circle(0.75f),
         .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL},
        {.Type = Type::DashingRiceball,
         .Rig = "enemies/dashing_riceball",
         .AnimPrefix = "dancing_riceball1_",
         .Shape = Shape::Circle(0.62f),
         .DestroyEffect = Burst::BLOCK_DESTROY_RICEBALL},
    };
    return kinds;
}

const BlockKind& KindOf(data::BlockType type)
{
    return BlockKinds().at(static_cast<std::size_t>(type));
}

} // namespace battle

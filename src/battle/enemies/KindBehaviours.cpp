/*
 * Equips a block with the components that make its kind behave differently, chosen by its type.
 * Every block gets its scale component first, then the switch adds what the kind needs. Helpers
 * build the child objects and pictures that some of these components take as arguments.
 */
#include "battle/enemies/KindBehaviours.h"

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

namespace battle {

using namespace engine;

namespace {

/// Where the tamago's animation leaves its halves.
constexpr std::array<Vec2, 2> HalfAnchors{{{-0.7f, 0.0f}, {0.7f, 0.0f}}};
// In the block's own space; BossInkCaster converts it to world space at the moment of the throw.
constexpr Vec2 TakoMouth{0.0f, -0.19f};
constexpr Vec2 RunnerFeet{0.0f, -0.55f};

// Loads the pictures once, while the block is being built. BossInkCaster keeps the list and lends
// it to the overlay for each cast, so no loading happens during a throw.
std::vector<Picture> inkSplats()
{
    std::vector<Picture> splats;
    for (const char* name : {"effects/ink_splat1", "effects/ink_splat2", "effects/ink_splat3"}) {
        Picture::Preload(name);
        splats.push_back(Picture::Load(name));
    }
    return splats;
}

LaserCross& addBeams(Object& block)
{
    Picture::Preload("effects/laser");
    // Doubled because the constant is half the beam's thickness, so a half thickness of 0.1 would
    // give a beam 0.2 wide.
    return block.AddChild("Beams").Add<LaserCross>(2.0f * BlockCrossLaser::BeamHalfThickness, SortingLayer::Effects);
}

Particles& addPuffs(Object& block)
{
    // The emitter sits at the feet as a child, so it follows the block. It does not start by
    // itself when enabled. Puffs begin at half their size and end at 1.2 times it, while their
    // alpha falls from 0.9 to 0, so they vanish without a pop.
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

} // namespace

// Meant to run once for a block, since it adds components without looking for existing ones. The
// type must be set by then, because the switch reads it here and nothing is swapped later.
void AddKindBehaviours(Block& block)
{
    using enum Block::Type;
    Object& object = block.GetObject();
    object.Add<BlockScale>(block);
    // The zig-zag and the laser sushi are drawn in their own colours, which a tint would only bleach.
    switch (block.BlockType()) {
    case SalmonNigiri:
        object.Add<BlockMerge>();
        break;
    case MochiMizuSakura:
        object.Add<BlockInvisible>(block);
        break;
    case NegikiriSakura:
        object.Add<BlockTeleport>(block);
        break;
    case Tamago:
        // The anchors are in the block's own space, so the halves follow its rotation when
        // makeHalves places them.
        object.Add<BlockSplit>(block, HalfAnchors);
        break;
    case Kakigori:
        object.Add<BlockSpiral>(block);
        break;
    case Gummybear:
        object.Add<BlockAbsorb>(block);
        break;
    case Uni:
        object.Add<BlockPusher>(block);
        break;
    case SalmonEggNigiri:
        object.Add<BlockEggSpawner>(block);
        object.Add<SpawnerBreakAnimation>(block);
        break;
    case TakoNigiri:
        object.Add<BossInkCaster>(block, inkSplats(), TakoMouth);
        // The ink and the movement are separate components: the caster keeps its own timer, and
        // this strategy sways the boss in the meantime.
        object.Add<CenterWeaveStrategy>(block);
        break;
    case ZigZagSushi:
        // None has to be passed explicitly, as the mover's default tint is Cyan.
        object.Add<BlockZigZagMover>(block, TintPreset::None);
        break;
    case LaserSushi:
        // The beams are created first, as an argument, because the component takes a reference to
        // them.
        object.Add<BlockCrossLaser>(block, addBeams(object), TintPreset::None);
        break;
    case ShieldSushi:
        object.Add<BlockShield>(block);
        break;
    case DashingRiceball:
        object.Add<BlockDanceVariant>(block);
        object.Add<BlockDashSmoke>(block, addPuffs(object));
        break;
    // The remaining kinds make do with BlockScale.
    default:
        break;
    }
}

} // namespace battle

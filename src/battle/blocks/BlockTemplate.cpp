/*
 * Assembles a block in the order in which its parts need each other: the rig, the shared battle
 * parts built on it, movement and animation, then the `Block` that holds them all. Components that
 * take the finished block follow, and the kind's own behaviours come last, when everything they
 * may ask for is in place.
 */
#include "battle/blocks/BlockTemplate.h"

#include "battle/Arena.h"
#include "battle/Layers.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockDestroy.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/BlockRenderer.h"
#include "battle/effects/DangerEffect.h"
#include "battle/effects/HitSparks.h"
#include "battle/health/DamageFlash.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/Rig.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"

namespace battle {

Block& BuildBlock(engine::Object& object, const BlockKind& kind, Arena& arena, BlockPool& pool)
{
    engine::Rig::Preload(kind.Rig, engine::Picture::Variants::WithSilhouettes);
    object.SetTag(Tags::Block);
    auto& rig = object.Add<engine::Rig>({.name = kind.Rig, .layer = SortingLayer::Figures});
    const BattleParts common = AddBattleParts(object, rig, kind.Outline.ToShape());
    // The number is an object of its own, so it needs a follower to stay at the rig's "hp" bone.
    common.Number.GetObject().Add<engine::BoneFollower>(rig, "hp");

    // A braced list is evaluated from left to right, so the components are added in the order
    // written here.
    const Block::Parts parts{common, rig, object.Add<BlockMove>(common.Destroyer, rig),
                             object.Add<BlockAnimation>(kind, rig, common.Destroyer),
                             object.Add<BlockRenderer>(common.Number)};
    auto& block = object.Add<Block>(kind.Type, parts, arena, pool);
    object.Add<BlockDestroy>(block);
    object.Add<DamageFlash>(rig, common.Health);
    object.Add<HitSparks>(common.Health, arena.Effects());
    object.Add<DangerEffect>(block);
    AddKindBehaviours(block);
    return block;
}

} // namespace battle

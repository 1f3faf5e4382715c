/*
 * Shows ice on a block, in a look picked by the block's kind. Init only sets a fallback look;
 * SetTarget starts the animations. DoDestroy plays the last stage and only then listens for
 * completion, so the earlier stages cannot end the effect. If the block itself ends first, the
 * effect goes at once, without that last stage.
 */
#include "battle/effects/FreezeHitEffect.h"

#include "battle/Layers.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/health/HealthDisplay.h"
#include "engine/animation/Rig.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"

namespace battle {

EffectTemplate FreezeHitEffect::Template()
{
    return {Type::FREEZE_HIT, [](engine::Object& object) -> Effect& {
                engine::Rig::Preload("effects/freeze");
                return object.Add<FreezeHitEffect>(
                    object.Add<engine::Rig>({.name = "effects/freeze", .layer = SortingLayer::ItemText}));
            }};
}

void FreezeHitEffect::SetTarget(IBattleObject& obj)
{
    SkeletonEffect::SetTarget(obj);
    const Block* block = obj.AsBlock();
    // An object that is not a block is still followed as the target, but starts no animation here.
    if (!block) {
        return;
    }
    _look = KindOf(block->BlockType()).FreezeLook;
    _skeletonAnimation.Play("freeze_hit");
    _skeletonAnimation.Queue(animation(1));
    _skeletonAnimation.Queue(animation(2), engine::Loop::Yes);
}

void FreezeHitEffect::DoDestroy()
{
    _skeletonAnimation.Play(animation(3));
    listenToCompletion();
}

void FreezeHitEffect::LateUpdate()
{
    const Block* block = _target.Live() ? _target->AsBlock() : nullptr;
    if (!block) {
        return;
    }
    const engine::WorldText& number = block->HealthDisplay().Text();
    _skeletonAnimation.SetSortingLayer(number.SortingLayer());
    // With the number at order 5, the ice is drawn at 4.
    _skeletonAnimation.SetSortingOrder(number.SortingOrder() - 1);
}

std::string FreezeHitEffect::animation(int stage) const
{
    // The look "square" and stage 2 give "freeze_square_duration2".
    return fmt::format("freeze_{}_duration{}", _look, stage);
}

} // namespace battle

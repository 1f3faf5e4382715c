#include "battle/enemies/BlockPusher.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockMove.h"
#include "battle/field/BattleField.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "data/tables/balance/BlockData.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "foundation/utils/PlayfieldBounds.h"

namespace battle {

using namespace engine;

namespace {

constexpr Vec2 ImpactPunchScale{0.15f, 0.15f};
constexpr int ImpactVibrato = 6;
constexpr float ImpactElasticity = 0.5f;
constexpr float NoDistance = 0.01f;
/// Far more than a box or a gap is ever rounded by on the field.
constexpr float BoundsSlack = 0.01f;

/// A wrapped block may be proof against pushes, and so is a boss.
bool canBePushed(const Block& block)
{
    return !block.Destroyer().IsDestroy() && block.Health().Current() > 0 && !block.IsPushImmune();
}

/// False only when the boxes are apart along an axis; never for a box that is not a number.
bool mayReach(const Rect& reach, const Rect& box)
{
    return !(reach.max.x < box.min.x || box.max.x < reach.min.x || reach.max.y < box.min.y || box.max.y < reach.min.y);
}

} // namespace

void BlockPusher::OnSpawn()
{
    _cooldownLeft = 0.0f;
    _secondsToScan = 0.0f;
}

void BlockPusher::Update()
{
    _cooldownLeft = std::max(0.0f, _cooldownLeft - Time::Delta());
    _secondsToScan -= Time::Delta();
    if (_secondsToScan <= 0.0f) {
        _secondsToScan = CheckInterval;
        scan();
    }
}

void BlockPusher::scan()
{
    const Collider* own = ExposedCollider(_block);
    if (!own || isDestroyed() || _cooldownLeft > 0.0f) {
        setAnger(0.0f);
        return;
    }

    const data::BlockData& tuning = TuningOf(_block);
    float nearest = tuning.PushRadius;
    std::vector<Ref<Block>> targets;
    // The shapes of two blocks lie at least as far apart as their boxes, so a block whose box is out of this one's
    // reach is beyond the push radius, and measuring it would change nothing.
    const Rect reach = own->Bounds().Grown(tuning.PushRadius + BoundsSlack);
    for (Block* other : _block.Arena().Field().GetAllBlocks()) {
        if (other == &_block || !mayReach(reach, other->Collider().Bounds())) {
            continue;
        }
        const Collider* collider = ExposedCollider(*other);
        if (!collider) {
            continue;
        }
        const float gap = own->Gap(*collider);
        nearest = std::min(nearest, gap);
        if (gap <= std::min(tuning.PushRadius, tuning.PushTriggerRadius)) {
            targets.emplace_back(other);
        }
    }
    if (targets.empty()) {
        setAnger(InverseLerp(tuning.PushRadius, tuning.PushTriggerRadius, nearest));
        return;
    }
    _cooldownLeft = tuning.PushCooldown;
    setAnger(1.0f);
    _block.BlockAnimation().PlayOneShot("push");
    StartRoutine(shove(std::move(targets)));
}

void BlockPusher::setAnger(float anger)
{
    _block.BlockAnimation().SetBaseDarkTint({anger, 0.0f, 0.0f});
}

Task<> BlockPusher::shove(std::vector<Ref<Block>> targets)
{
    co_await Seconds(TuningOf(_block).PushActionDelay);
    if (isDestroyed()) {
        co_return;
    }
    int pushed = 0;
    for (const Ref<Block>& target : targets) {
        if (target.Live() && canBePushed(*target)) {
            knockBack(*target);
            ++pushed;
        }
    }
    if (pushed > 0) {
        Log::Info("[PUSH-DBG] UNI enemy ({}) shoved {} neighbor(s) by proximity (no shuriken hit)",
                  NameOf(_block.BlockType()), pushed);
    }
}

void BlockPusher::knockBack(Block& target)
{
    const data::BlockData& tuning = TuningOf(_block);
    Object& object = target.GetObject();
    const Vec2 offset = object.Position() - GetObject().Position();
    const Vec2 direction = Length(offset) > NoDistance ? Normalized(offset) : Random::Game().OnUnitCircle();
    const Vec2 end = foundation::PlayfieldBounds::Clamp(object.Position() + direction * tuning.PushImpulse);

    // Finishing an earlier knockback gives its freeze token back.
    tween::Kill(target, Finish::Yes);
    const int token = target.BlockMove().Freeze();
    target.SuppressMergeForKnockback();
    target.PunchScale(ImpactPunchScale, tuning.PushKnockbackDuration, ImpactVibrato, ImpactElasticity);
    tween::Move(object, end, tuning.PushKnockbackDuration)
        .SetEase(Ease::OutCubic)
        .SetId(target)
        .OnComplete([&target, token] { target.BlockMove().Unfreeze(token); });
}

} // namespace battle

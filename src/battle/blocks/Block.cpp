/*
 * Runs an enemy's life from pool to pool: OnSpawn clears old state, an Init overload sets target,
 * health and score, and OnRecycle strips the block for its next life. The overloads meet in the
 * private init, which starts the parts in order and calls the behaviours at two points. Movement,
 * health and display live in the parts, to which much of this code forwards. Death comes back
 * through Health's OnDead, which sets off the burst and its sound.
 */
#include "battle/blocks/Block.h"

#include "battle/Arena.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/IBlockBehaviour.h"
#include "battle/effects/DangerEffect.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "data/tables/balance/BlockData.h"
#include "engine/animation/Tweens.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"

namespace battle {

using engine::Time;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float LeapHeight = 1.0f;
constexpr float LeapSeconds = 0.5f;

} // namespace

Block::Block(Type type, const Parts& parts, battle::Arena& arena, BlockPool& pool)
    : _type(type), _parts(parts), _arena(arena), _pool(pool)
{
}

void Block::Init(int level, Vec2 moveTarget, int score)
{
    _waveId = level;
    init(moveTarget, calcHealth(level), levelledScore(score));
}

// Takes the hit points and score as they are and leaves the wave number alone.
void Block::Init(Vec2 moveTarget, int health, int score)
{
    init(moveTarget, health, score);
}

void Block::InitCombineSalmon(Vec2 moveTarget, int health, int score)
{
    init(moveTarget, health, levelledScore(score));
}

void Block::init(Vec2 moveTarget, int health, int score)
{
    _target = moveTarget;
    _score = score;
    _canMerged = true;
    _hasWarning = false;
    // A block of a merging kind starts its life on cooldown as well.
    SuppressMergeForKnockback();

    // Without a hit point to lose it could never die.
    const int hitPoints = std::max(1, health);
    Health().Init(hitPoints, hitPoints, false);
    HealthDisplay().Init();
    BlockMove().Init(moveTarget, calcSpeed());
    Destroyer().Init();
    // Behaviours are called twice: here before the animation starts, and below once the parts are
    // started and the death handler is in place.
    for (IBlockBehaviour* behaviour : _behaviours) {
        behaviour->OnBlockPrepare(moveTarget);
    }
    BlockAnimation().Init();
    // Init may run again in the same life; unsubscribing first keeps one death from bursting
    // twice.
    Health().OnDead.Unsubscribe(this);
    Health().OnDead.Subscribe(this, &Block::CreateDestroyEffect);
    for (IBlockBehaviour* behaviour : _behaviours) {
        behaviour->OnBlockInit(moveTarget);
    }
}

void Block::ApplyWaveHealth(int baseHp)
{
    // Rounded down but at least 1: a multiple of 1.5 on 5 gives 7, and 0.3 on 2 gives 1.
    const int hitPoints = std::max(1, engine::FloorToInt(HpMultiply() * static_cast<float>(baseHp)));
    Health().Init(hitPoints, hitPoints, true);
    HealthDisplay().Refresh();
}

void Block::UpdateStatus(Block& source)
{
    BlockMove().CopyStatus(source.BlockMove());
    _waveId = source._waveId;
    // Behaviour state carries over only between blocks of one kind; movement and wave do so for
    // any source.
    if (source._type == _type) {
        for (IBlockBehaviour* behaviour : _behaviours) {
            behaviour->OnReplace(source);
        }
    }
}

void Block::SetActive(bool active, ActivePriority priority)
{
    _isActive = active;
    BlockMove().SetActive(active, priority);
}

void Block::SetSpecialAttackEffect(const SpecialAttackData& data)
{
    BlockMove().SetSpecialAttackEffect(data);
    // Other attacks leave the flag as it is.
    if (data.AttackType == data::SpecialAttackType::WIND_1) {
        _enable = !data.Active;
    }
}

bool Block::IsCcFrozen() const
{
    return BlockMove().IsCcFrozen();
}

bool Block::IsStunImmune() const
{
    return std::ranges::any_of(_behaviours, &IBlockBehaviour::IsStunImmune);
}

bool Block::IsPushImmune() const
{
    return _forcePushImmune || std::ranges::any_of(_behaviours, &IBlockBehaviour::IsPushImmune);
}

bool Block::IsMergeOnCooldown() const
{
    return Time::Now() < _mergeCooldownUntil;
}

void Block::SuppressMergeForKnockback()
{
    // A kind without a merge product, or without a row in the table, gets no cooldown. The later
    // end wins: a cooldown until 12 is not cut to 11 by a new one.
    if (KindOf(_type).MergeProduct && ConfigData()) {
        _mergeCooldownUntil = std::max(_mergeCooldownUntil, Time::Now() + ConfigData()->MergeCooldown);
    }
}

void Block::EnterField()
{
    for (IBlockBehaviour* behaviour : _behaviours) {
        behaviour->OnEnterField();
    }
}

void Block::PunchScale(Vec2 punch, float duration, int vibrato, float elasticity)
{
    engine::Object& object = GetObject();
    // The rest scale is read only while no punch runs. Read in mid-punch, at 1.2 say, it would
    // become the size to which the block settles.
    if (!tween::IsTweening(_scaleTweenId)) {
        _punchRestScale = object.LocalScale();
    }
    tween::Kill(_scaleTweenId);
    object.SetLocalScale(_punchRestScale);
    tween::PunchScale(object, punch, duration, vibrato, elasticity).SetId(_scaleTweenId).OnComplete([this] {
        GetObject().SetLocalScale(_punchRestScale);
    });
}

void Block::CreateDestroyEffect()
{
    _arena.Effects().Spawn(KindOf(_type).DestroyEffect, Position());
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::DestroyBlock);
}

void Block::KillWithAnimation(const engine::Object& target, std::function<void()> callback)
{
    Health().Over();
    Destroyer().ReadyToDestroy();
    // The walk is stopped with the strongest priority, as the leap below now moves the object.
    BlockMove().SetActive(false, ActivePriority::Force);
    // The clearing is static and not tied to this block, so it is done only if the block's own
    // effect is queued.
    if (GetObject().Get<DangerEffect>().IsQueued()) {
        DangerEffect::ClearAllEffect();
    }
    for (Effect* worn : GetObject().FindAllInChildren<Effect>()) {
        if (worn->EffectType() == Effect::Type::ENERGY || worn->EffectType() == Effect::Type::DANGER_ALERT) {
            worn->DoDestroy();
        }
    }
    tween::Jump(GetObject(), target.Position(), LeapHeight, 1, LeapSeconds).OnComplete(std::move(callback));
}

void Block::OnSpawn()
{
    // Must come before Init, which may start a fresh cooldown.
    _mergeCooldownUntil = 0.0f;
    _isActive = true;
    _enable = true;
}

void Block::OnRecycle()
{
    // The merge and warning flags are left to init, which sets them for the next life.
    _forcePushImmune = false;
    _isGummed = false;
    Coin.reset();
    Energy.reset();
    Health().OnDead.Unsubscribe(this);
    Destroyer().SetIsWaitToCombine(false);
    BlockAnimation().Destroy();

    engine::Object& object = GetObject();
    tween::Kill(object);
    object.SetLocalScale(1.0f);
    _punchRestScale = object.LocalScale();
    // Whatever it still wears would otherwise come back with its next life.
    for (Effect* worn : object.FindAllInChildren<Effect>()) {
        worn->DestroyEffect();
    }
}

} // namespace battle

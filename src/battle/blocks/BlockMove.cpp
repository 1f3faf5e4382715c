/*
 * Each frame either a strategy or a straight step carries the block towards its target, then a
 * wind may blow it back, and its depth order follows its new height. `Init` must run at the start
 * of each life, because it sets target and speed and wipes what the last life left. Whether the
 * block walks depends on `_doMove`, which the priority gate, death and the first wind all write,
 * and on the freeze tokens, which are kept apart so that no gate request can release them.
 */
#include "battle/blocks/BlockMove.h"

#include "battle/Layers.h"
#include "battle/blocks/BlockMoveStrategy.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "foundation/TimeScaler.h"

namespace battle {

using data::SpecialAttackType;
using engine::Normalized;
using engine::Time;
using engine::Vec2;

namespace {

constexpr float MultiplierTolerance = 1e-6f;

bool stacks(ActivePriority priority)
{
    return priority == ActivePriority::Freeze || priority == ActivePriority::SpecialAttack;
}

} // namespace

BlockMove::BlockMove(Destroyer& destroyer, engine::Renderer& body) : _destroyer(destroyer), _renderer(body)
{
    // Death stops the walk directly, without a word to the gate. Both subscriptions are made once
    // here and serve every life of the object.
    _destroyer.Health().OnDead.Subscribe(this, [this] { _doMove = false; });
    _destroyer.OnDestroy.Subscribe(this, &BlockMove::onDestroyed);
}

void BlockMove::Init(Vec2 target, float speed)
{
    const Vec2 position = GetObject().Position();
    _moveTargetPosition = target;
    _velocity = speed;
    _hasCompleted = false;
    UpdateVelocityDirection(target - position);

    _specialAttackData = {};
    _affectTime = 0.0f;
    _moveAround = false;
    _isFinishSpecialAffect = false;
    _mode = MoveMode::Seeking;
    // `_nextToken` is deliberately not reset with the sets: numbers keep rising, so handing back a
    // token from before this call cannot release a hold taken after it.
    _freezeTokens.clear();
    _frozenTokens.clear();

    if (_strategy) {
        _strategy->Init(position, target);
    }
    // `Force` also empties the set of stops, so the block starts walking whatever its last life
    // ended with.
    SetActive(true, ActivePriority::Force);
    _renderer.SetSortingOrder(DepthOrder(position.y));
}

void BlockMove::onDestroyed()
{
    _deactiveStack.clear();
    _freezeTokens.clear();
    _frozenTokens.clear();
    _mode = MoveMode::Seeking;
}

void BlockMove::SetActive(bool active, ActivePriority priority)
{
    if (priority == ActivePriority::Force) {
        _doMove = active;
        _currentActive = ActivePriority::None;
        _deactiveStack.clear();
    } else if (stacks(priority) && (stacks(_currentActive) || _currentActive == ActivePriority::None)) {
        // Each stacking priority is held once, however often it is requested. With `Freeze` and
        // `SpecialAttack` both stopped, letting go of `Freeze` leaves one entry, so the block
        // stays put until `SpecialAttack` lets go too.
        if (active) {
            _deactiveStack.erase(priority);
        } else {
            _deactiveStack.insert(priority);
        }
        _currentActive = priority;
        _doMove = _deactiveStack.empty();
    } else if (_currentActive >= priority || (!active && _doMove)) {
        // A weaker stop still holds a block that the stronger request has let go: a freeze once lifted must not leave
        // the block walking through every later pause.
        _currentActive = priority;
        _doMove = active;
    }
}

// The priority has to be copied after the forced request, which resets it to `None`. The source's
// set of stops and its freeze tokens stay behind, so a copy stopped by a freeze walks again at the
// first stacking release.
void BlockMove::CopyStatus(const BlockMove& source)
{
    SetActive(source._doMove, ActivePriority::Force);
    _currentActive = source._currentActive;
}

int BlockMove::Freeze(Hold hold)
{
    _freezeTokens.insert(++_nextToken);
    if (hold == Hold::Frozen) {
        _frozenTokens.insert(_nextToken);
    }
    return _nextToken;
}

// Factors of zero or less and factors that are practically 1 are ignored. The speed and both
// vectors scale together, so a change in the middle of a wind also holds for the heading restored
// afterwards.
void BlockMove::ApplySpeedMultiplier(float mult)
{
    if (mult <= 0.0f || std::abs(1.0f - mult) < MultiplierTolerance * std::max(mult, 1.0f)) {
        return;
    }
    _velocity *= mult;
    _vectorVelocity *= mult;
    _originalVelocity *= mult;
}

void BlockMove::InverseVelocity()
{
    _vectorVelocity = -_vectorVelocity;
    _originalVelocity = _vectorVelocity;
}

void BlockMove::UpdateVelocityDirection(Vec2 direction)
{
    _vectorVelocity = Normalized(direction) * _velocity;
    _originalVelocity = _vectorVelocity;
}

void BlockMove::SetSpecialAttackEffect(const SpecialAttackData& data)
{
    // A new attack may push again, while repeated data of an attack that has already blown itself
    // out is stored but has no effect.
    if (data.AttackId != _specialAttackData.AttackId) {
        _isFinishSpecialAffect = false;
    }
    _specialAttackData = data;
    if (!data.Active || _isFinishSpecialAffect) {
        return;
    }
    if (data.AttackType == SpecialAttackType::WIND_2) {
        _vectorVelocity = -_originalVelocity * data.PushValue;
    } else if (data.AttackType == SpecialAttackType::WIND_1) {
        // The walk has to stop here, or `move` would step towards the target while `moveAround`
        // carries the block away from it.
        _doMove = false;
        _moveAround = true;
        // A block that spirals has no heading of its own, so it is blown straight outwards.
        const Vec2 heading = _mode == MoveMode::ExternalDrive
                                 ? Normalized(_moveTargetPosition - GetObject().Position()) * _velocity
                                 : _originalVelocity;
        _vectorVelocity = -heading * data.PushValue;
    }
}

void BlockMove::Update()
{
    if (!_destroyer.IsDestroy()) {
        move();
    }
    // Arriving may have been the end of it.
    if (!_destroyer.IsDestroy()) {
        moveAround();
        push();
    }
    _renderer.SetSortingOrder(DepthOrder(GetObject().Position().y));
}

void BlockMove::move()
{
    if (_strategy) {
        // The strategy is ticked even while the block is stopped and learns of it through the
        // flag; only a pause withholds the tick.
        if (!foundation::TimeScaler::IsPaused()) {
            _strategy->Tick(Time::Delta(), Active());
        }
        return;
    }
    if (!Active() || _mode == MoveMode::ExternalDrive) {
        return;
    }
    const Vec2 position = GetObject().Position();
    if (engine::Distance(position, _moveTargetPosition) > ArriveThreshold) {
        GetObject().SetPosition(engine::MoveTowards(position, _moveTargetPosition, _velocity * Time::Delta()));
    } else if (!std::exchange(_hasCompleted, true)) {
        OnComplete.Raise();
    }
}

void BlockMove::moveAround()
{
    if (!_moveAround) {
        return;
    }
    if (advanceWind()) {
        GetObject().Translate(_vectorVelocity * Time::Delta());
        return;
    }
    _doMove = true;
    _moveAround = false;
    if (_mode == MoveMode::ExternalDrive) {
        UpdateVelocityDirection({});
    }
}

void BlockMove::push()
{
    // The second wind moves the block itself; only its time is kept here.
    if (_specialAttackData.AttackType == SpecialAttackType::WIND_2 && _specialAttackData.Active) {
        advanceWind();
    }
}

/// False once the wind has blown itself out.
bool BlockMove::advanceWind()
{
    // The time is checked before it is added, so the last step may overrun: with an `AffectTime`
    // of 0.5 and frames of 0.2 seconds, three calls return true and the fourth ends the wind.
    if (_affectTime < _specialAttackData.AffectTime && !_isFinishSpecialAffect) {
        _affectTime += Time::Delta();
        return true;
    }
    _affectTime = 0.0f;
    _isFinishSpecialAffect = true;
    _vectorVelocity = _originalVelocity;
    return false;
}

} // namespace battle

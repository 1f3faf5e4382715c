/*
 * Runs a small state machine: a level-up arms it, a per-frame tick waits for a good moment and
 * raises OnOpenDraft, and NotifyDraftChainDone arms it again or lets it rest. The number of owed
 * drafts is kept apart from the state and goes down through ConsumePick, which the listeners have
 * to bring about.
 */
#include "chapter/draft/LevelUpDraftScheduler.h"

#include "battle/field/BattleField.h"
#include "battle/shuriken/Ball.h"
#include "chapter/draft/SkillConfig.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace chapter {

using battle::Ball;
using engine::Ref;

namespace {

bool holds(const std::function<bool()>& condition)
{
    return condition && condition();
}

} // namespace

LevelUpDraftScheduler::LevelUpDraftScheduler(const battle::BattleField& field, const engine::Object& mc,
                                             const SkillConfig& config, Conditions conditions)
    : _field(field),
      _mc(mc),
      _conditions(std::move(conditions)),
      _capSeconds(config.LevelUpSafeWaitMaxSeconds),
      _safeRadius(config.LevelUpSafeEnemyRadius)
{
}

void LevelUpDraftScheduler::Run(engine::TaskGroup& run)
{
    run.Start(watch(this));
}

void LevelUpDraftScheduler::RegisterBall(Ball& ball)
{
    // Drops an entry left from an earlier registration, so a shuriken thrown again counts once.
    onBallDestroyed(ball);
    _live.emplace_back(&ball);
    // A pooled shuriken keeps this handler from its last throw.
    ball.OnDestroyed.Unsubscribe(this);
    ball.OnDestroyed.Subscribe(this, &LevelUpDraftScheduler::onBallDestroyed);
}

void LevelUpDraftScheduler::NotifyLevelUp()
{
    if (holds(_conditions.isEnded)) {
        return;
    }
    setPending(_pending + 1);
    // Level-ups while armed or during a draft just add to the count, without a telegraph or a
    // restart of the wait.
    if (_state == State::Idle) {
        enter(State::Armed);
        OnTelegraph.Raise();
    }
}

void LevelUpDraftScheduler::ConsumePick()
{
    setPending(std::max(0, _pending - 1));
}

void LevelUpDraftScheduler::NotifyDraftChainDone()
{
    enter(_pending > 0 ? State::Armed : State::Idle);
}

void LevelUpDraftScheduler::ClearPending()
{
    enter(State::Idle);
    setPending(0);
}

void LevelUpDraftScheduler::CheatForceOpen()
{
    if (holds(_conditions.isEnded)) {
        return;
    }
    if (_pending == 0) {
        setPending(1);
    }
    enter(State::DraftActive);
    OnOpenDraft.Raise();
}

int LevelUpDraftScheduler::BallsInFlight() const
{
    return static_cast<int>(std::ranges::count_if(_live, [](const Ref<Ball>& ball) { return ball.Live() != nullptr; }));
}

// Static and holding a Ref, so the loop can notice after each frame that the scheduler is gone and
// end.
engine::Task<> LevelUpDraftScheduler::watch(Ref<LevelUpDraftScheduler> scheduler)
{
    co_await engine::NextFrame();
    while (scheduler) {
        scheduler->tick();
        co_await engine::NextFrame();
    }
}

void LevelUpDraftScheduler::tick()
{
    if (_state != State::Armed) {
        return;
    }
    if (holds(_conditions.isEnded)) {
        enter(State::Idle);
        return;
    }
    if (holds(_conditions.isBlocked)) {
        return;
    }
    if (holds(_conditions.isAutoPick)) {
        // If picks are still owed afterwards, the state is Armed again and the next one follows on
        // the next frame.
        OnAutoPick.Raise();
        NotifyDraftChainDone();
        return;
    }
    _waitTimer += engine::Time::Delta();
    if (isSafe()) {
        // The state changes before the event, so a listener that finishes the draft at once is not
        // overwritten.
        enter(State::DraftActive);
        OnOpenDraft.Raise();
    }
}

bool LevelUpDraftScheduler::isSafe() const
{
    // With a cap of 5 seconds, a shuriken in flight holds the draft back at 4.9 but no longer at
    // 5.
    if (_waitTimer >= _capSeconds || _field.CountBlocks() == 0) {
        return true;
    }
    return BallsInFlight() == 0 && !_field.AnyBlockWithin(_mc.Position(), _safeRadius);
}

void LevelUpDraftScheduler::enter(State state)
{
    _state = state;
    // Every change of state restarts the wait, even from Armed to Armed.
    _waitTimer = 0.0f;
}

void LevelUpDraftScheduler::setPending(int pending)
{
    _pending = pending;
    OnPendingChanged.Raise(_pending);
}

void LevelUpDraftScheduler::onBallDestroyed(Ball& ball)
{
    std::erase_if(_live, [&](const Ref<Ball>& other) { return other.Get() == &ball; });
}

} // namespace chapter

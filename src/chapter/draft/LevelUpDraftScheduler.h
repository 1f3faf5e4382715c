#pragma once

#include "engine/core/Event.h"
#include "engine/core/TaskGroup.h"

#include <functional>
#include <vector>

namespace battle {
class Ball;
class BattleField;
} // namespace battle
namespace engine {
class Object;
}

namespace chapter {

struct SkillConfig;

/// Counts the drafts that a run owes and chooses when to open them. A draft stops the game, so it waits for a quiet
/// moment: an empty field, or no shuriken in flight and no enemy close by. After a few seconds it opens anyway.
class LevelUpDraftScheduler final : public engine::Owner {
public:
    enum class State { Idle, Armed, DraftActive };

    /// Questions to the run. One that is left out is answered with no.
    struct Conditions {
        /// The draft must not open now, and the wait does not count.
        std::function<bool()> isBlocked;
        std::function<bool()> isEnded;
        /// Picks are made without the screen.
        std::function<bool()> isAutoPick;
    };

    LevelUpDraftScheduler(const battle::BattleField& field, const engine::Object& mc, const SkillConfig& config,
                          Conditions conditions);

    /// The first level-up of a quiet period.
    engine::Event<> OnTelegraph;
    engine::Event<int> OnPendingChanged;
    engine::Event<> OnOpenDraft;
    engine::Event<> OnAutoPick;

    /// Starts watching for the moment, until `run` is cancelled or the scheduler is gone.
    void Run(engine::TaskGroup& run);
    void RegisterBall(battle::Ball& ball);

    void NotifyLevelUp();
    void ConsumePick();
    /// The draft screens have closed. What is still owed waits for a new moment, without a new telegraph.
    void NotifyDraftChainDone();
    void ClearPending();
    void CheatForceOpen();

    int Pending() const { return _pending; }
    int BallsInFlight() const;

private:
    static engine::Task<> watch(engine::Ref<LevelUpDraftScheduler> scheduler);
    void tick();
    bool isSafe() const;
    void enter(State state);
    void setPending(int pending);
    void onBallDestroyed(battle::Ball& ball);

    const battle::BattleField& _field;
    const engine::Object& _mc;
    Conditions _conditions;
    float _capSeconds = 0.0f;
    float _safeRadius = 0.0f;
    std::vector<engine::Ref<battle::Ball>> _live;
    State _state = State::Idle;
    int _pending = 0;
    float _waitTimer = 0.0f;
};

} // namespace chapter

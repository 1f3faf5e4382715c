#pragma once

#include "engine/core/Callback.h"
#include "player/pickups/RewardBox.h"

namespace battle {
class Arena;
class Coin;
class IScore;
} // namespace battle

namespace player {

/// Decides at the start of a classic run whether it gets reward boxes, within a daily budget, and sends one whenever
/// the score passes the next threshold, until one is opened. It also makes the chapters' treasure boxes.
class RewardBoxSpawner final : public engine::Component {
public:
    enum class Reward { None, Coin, Stamina };

    explicit RewardBoxSpawner(battle::Arena& arena);

    /// What opening a box pays in this run.
    Reward RewardInThisgame = Reward::None;

    /// The score must last as long as the scene.
    void Init(battle::IScore& score);
    void OnGameOver();
    RewardBox& CreateTreasure(engine::Object& parent, engine::Vec2 start, engine::Vec2 end);

    // For the boxes
    battle::Coin& Coins() const;
    /// Coins fly to the counter, unless some are flying already. Either way `callback` runs two game seconds later.
    void ShowCollectCoinEffect(engine::Vec2 start, engine::Callback<> callback);
    /// A box that escaped hands its hit points on to the next.
    void UpdateWhenBoxDestroy(int health);

private:
    /// Gives the number of this run in the day.
    static int countGame();
    void planBoxes();
    void onScoreChange(int score);

    battle::Arena& _arena;
    engine::Object& _effectRoot;
    engine::Ref<engine::Object> _effect;
    int _health = 0;
    int _scoreReach = 0;
    int _scoreReachInit = 0;
    int _numberSpawnInAGame = 0;
    bool _alreadyInScene = false;
};

} // namespace player

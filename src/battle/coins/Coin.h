#pragma once

#include "battle/effects/Effect.h"
#include "engine/core/Ref.h"

namespace common {
class CoinPanel;
}

namespace battle {

class BattleField;
class Block;
class EffectSpawner;

/// The run's coin keeper: chooses the blocks that carry coins and pays for those that are killed. A coin is the
/// player's when it appears; it then flies to one unit below this component's object, which a scene puts by its
/// counter.
class Coin final : public engine::Component {
public:
    Coin(BattleField& battleField, EffectSpawner& effectSpawner);

    /// The classic mode's counter, which counts coins as they arrive.
    engine::Ref<common::CoinPanel> CoinPanel;
    /// Whether, just now, a kill pays one coin even without a marker. The character's outfit decides.
    std::function<bool()> PaysForEveryKill;

    void Init();
    /// For a chapter: no counter, and coins from the first game on.
    void InitForLevel();
    /// Ends the run. Coins that have not appeared yet are dropped.
    void Destroy();
    void OnGameOver() { Destroy(); }

    /// Earned in this run.
    int Current() const { return _totalCoin; }
    void SetCurrent(int coins) { _totalCoin = coins; }
    bool IsLoadingSaved() const { return _isLoadingSaved; }
    void SetIsLoadingSaved(bool loading) { _isLoadingSaved = loading; }
    /// During a special attack every kill pays.
    void UseSpecialAttack(bool active) { _onUseSpecialAttack = active; }

    void AddCoinEffectToBlock(Block& block);
    void CreateBlockCoinEffect(Block& block, Effect::Kind kind);
    /// Pays for one hit on a reward box.
    void InitCoinEffectRewardBox(const engine::Object& rewardBox);
    void RefreshData();

private:
    void start();
    bool dropsCoins() const;
    void onAdded(IBattleObject& obj);
    void onRemoved(IBattleObject& obj);
    int coinsFor(const Block& block) const;
    engine::Task<> initCoin(engine::Vec2 position);
    void pay(int coins, engine::Vec2 position);

    BattleField& _battleField;
    EffectSpawner& _effectSpawner;
    int _totalCoin = 0;
    bool _onUseSpecialAttack = false;
    bool _isLoadingSaved = false;
    bool _levelMode = false;
    engine::TaskGroup _pendingCoins;
};

} // namespace battle

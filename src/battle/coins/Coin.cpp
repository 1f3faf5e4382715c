/*
 * Decides which blocks carry coins as they join the field and pays for them as they leave it dead.
 * Every payment runs through `pay`, which credits the profile at once and lets the panel's counter
 * catch up when the collecting effect ends. `Init` or `InitForLevel` has to come first, since they
 * subscribe to the field; `Destroy` undoes that.
 */
#include "battle/coins/Coin.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/coins/CoinCollectEffect.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/field/BattleField.h"
#include "battle/health/Health.h"
#include "common/CoinPanel.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/utils/RandomHelper.h"

namespace battle {

using engine::Random;

namespace {

constexpr float LongestCoinDelay = 0.3f;

/// The kinds that came after the gummy bear pay what the rice ball does.
int amountOf(const Block& block)
{
    const int index = Block::ConfigIndex(block.BlockType());
    const bool hasOwn = index < ClassicKindCount;
    // The salmon also lands on entry 0, because `ConfigIndex` never returns less than that.
    return G::DataService().BlockConfig().DropCointAmountPerMonster.at(hasOwn ? index : 0);
}

} // namespace

Coin::Coin(BattleField& battleField, EffectSpawner& effectSpawner)
    : _battleField(battleField), _effectSpawner(effectSpawner)
{
    // The pool has to be there before the first payment, which spawns its effect from it.
    _effectSpawner.AddPools({CoinCollectEffect::Template(*this)});
}

void Coin::Init()
{
    if (CoinPanel) {
        CoinPanel->Init(false);
    }
    start();
}

void Coin::InitForLevel()
{
    _levelMode = true;
    // The panel is dropped before `start`, whose call to `Destroy` would otherwise tell it that it
    // is hidden.
    CoinPanel = nullptr;
    start();
}

void Coin::Destroy()
{
    if (CoinPanel) {
        CoinPanel->OnHidden();
    }
    // Coins still waiting out their delay are not in the profile yet, so cancelling them here
    // means they are never paid.
    _pendingCoins.Cancel();
    _battleField.OnAdded.Unsubscribe(this);
    _battleField.OnRemoved.Unsubscribe(this);
}

void Coin::AddCoinEffectToBlock(Block& block)
{
    // A merged block may have been chosen already.
    if (!std::exchange(block.Coin, BlockCoin{amountOf(block)})) {
        CreateBlockCoinEffect(block, Effect::Kind::NORMAL);
    }
}

void Coin::CreateBlockCoinEffect(Block& block, Effect::Kind kind)
{
    Effect& marker = _effectSpawner.Spawn(Effect::Type::BLOCK_COIN);
    marker.AttachTo(block);
    marker.SetEffectKind(kind);
}

// A hit on the box pays its coins in one lump with a single effect, without the tutorial check
// that blocks go through.
void Coin::InitCoinEffectRewardBox(const engine::Object& rewardBox)
{
    pay(G::DataService().RewardBoxConfig().CoinPerHit, rewardBox.Position());
}

void Coin::RefreshData()
{
    if (CoinPanel) {
        CoinPanel->RefreshData();
    }
}

void Coin::start()
{
    // Clearing up first lets a battle be restarted without subscribing twice or carrying over
    // coins of the last one.
    Destroy();
    _totalCoin = 0;
    _onUseSpecialAttack = false;
    _isLoadingSaved = false;
    _battleField.OnAdded.Subscribe(this, &Coin::onAdded);
    _battleField.OnRemoved.Subscribe(this, &Coin::onRemoved);
}

bool Coin::dropsCoins() const
{
    return _levelMode || G::ProfileService().TutorialStep() >= C::GameConfig::TotalTutorialSteps;
}

void Coin::onAdded(IBattleObject& obj)
{
    Block* block = obj.AsBlock();
    if (!dropsCoins() || _isLoadingSaved || !block || block->Coin) {
        return;
    }
    if (foundation::RandomHelper::Chance01(G::DataService().BlockConfig().DropCoinRate)) {
        AddCoinEffectToBlock(*block);
    } else if (_onUseSpecialAttack) {
        // This marker is for show: `block.Coin` stays empty, and the payment depends on whether
        // the special attack is still on when the block dies.
        CreateBlockCoinEffect(*block, Effect::Kind::SPECIAL_ATTACK);
    }
}

void Coin::onRemoved(IBattleObject& obj)
{
    const Block* block = obj.AsBlock();
    // A block that leaves with health above zero was taken away, not killed, and pays nothing.
    if (!dropsCoins() || _battleField.IsOneMoreChance() || !block || block->Health().Current() > 0) {
        return;
    }
    for (int left = coinsFor(*block); left > 0; --left) {
        // Each coin gets its own task, so an amount of 3 shows as three coins at scattered moments
        // and places. The position goes by value because the block may be gone before the delay is
        // over.
        _pendingCoins.Start(initCoin(block->Position()));
    }
}

int Coin::coinsFor(const Block& block) const
{
    // The special attack comes first, so during it even an unmarked block pays its kind's full
    // amount. Otherwise a marked block pays what it was given, and any other pays 1 or nothing.
    if (_onUseSpecialAttack) {
        return amountOf(block);
    }
    if (block.Coin) {
        return block.Coin->Amount;
    }
    return PaysForEveryKill && PaysForEveryKill() ? 1 : 0;
}

engine::Task<> Coin::initCoin(engine::Vec2 position)
{
    co_await engine::Seconds(Random::Game().Range(0.0f, LongestCoinDelay));
    pay(1, position + Random::Cosmetic().InsideUnitCircle());
}

void Coin::pay(int coins, engine::Vec2 position)
{
    _totalCoin += coins;
    G::ProfileService().AddCoin(coins);
    if (CoinPanel) {
        // The panel hears of the coins now but counts them only when the effect ends.
        CoinPanel->ExpectCoin(coins);
    }
    auto& effect = _effectSpawner.Spawn<CoinCollectEffect>(Effect::Type::COLLECT_COIN, position);
    effect.SetCoin(coins);
    // Whether it lands or is swept off the field, from then on the counter shows its coins.
    effect.OnDestroy.Subscribe(this, [this, coins](Effect& ended) {
        // Without this, an effect object used again for a later payment would add these coins to
        // the counter a second time.
        ended.OnDestroy.Unsubscribe(this);
        // The panel is checked again because it may have been dropped while the effect was under
        // way.
        if (CoinPanel) {
            CoinPanel->AddCoin(coins);
        }
    });
}

} // namespace battle

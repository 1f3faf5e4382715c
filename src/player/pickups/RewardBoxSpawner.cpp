/*
 * Plans a classic run once, in `Init`, and then acts on score changes. The plan fixes how many
 * boxes may come, the score step between them, their health and the reward. `onScoreChange` spends
 * it one box at a time, and a box's report through `UpdateWhenBoxDestroy` allows or bars the next.
 * The daily counts are kept in the preferences and the day's remaining rewards in the profile.
 * Treasure boxes take their values from the config and do not touch the plan.
 */
#include "player/pickups/RewardBoxSpawner.h"

#include "battle/Arena.h"
#include "battle/coins/Coin.h"
#include "battle/spawning/IScore.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/pools/Assets.h"
#include "foundation/utils/RandomHelper.h"
#include "foundation/widgets/CollectCoinEffect.h"
#include "kit/Containers.h"
#include "platform/Preferences.h"

namespace player {

namespace Keys = C::PlayerPrefKeys;
using engine::TruncateToInt;
using engine::Vec2;
using foundation::XRandom;
using platform::Preferences;

namespace {

constexpr int FavouredGames = 3;
constexpr int FlyingCoins = 50;
constexpr float FlightSeconds = 4.0f;
constexpr float CallbackSeconds = 2.0f;
// `RewardBox::Init` may swap the two ends, so the four paths give eight routes.
const std::array<PathInfo, 4> Paths{{{{-7.5f, 4.5f}, {7.5f, 4.5f}},
                                     {{-7.5f, -4.5f}, {7.5f, -4.5f}},
                                     {{-7.5f, 0.5f}, {2.0f, 12.5f}},
                                     {{7.5f, -0.5f}, {-2.0f, -12.5f}}}};

const data::RewardBoxConfig& config()
{
    return G::DataService().RewardBoxConfig();
}

/// One stamina reward among the day's coin rewards.
void refillRewards()
{
    std::vector<int>& rewards = G::ProfileService().RewardYellowBoxInADay();
    // One entry for each run that may have boxes in a day. A maximum of 2.5 gives 3 entries,
    // matching the limit in `Init`, which lets runs through at counts 0, 1 and 2.
    rewards.assign(std::max(0, engine::CeilToInt(config().MaxSpawnPerDay)),
                   static_cast<int>(RewardBoxSpawner::Reward::Coin));
    const auto lucky = static_cast<std::size_t>(TruncateToInt(XRandom::Range(0.0f, config().MaxSpawnPerDay)));
    // Covers an empty list, and a draw at the very top of the range, whose index would lie one
    // past the end.
    if (lucky < rewards.size()) {
        rewards[lucky] = static_cast<int>(RewardBoxSpawner::Reward::Stamina);
    }
}

int targetScore()
{
    using C::GameConfig::BenchMark;
    const data::ProfileService& profile = G::ProfileService();
    // Once everything is unlocked, the target is the next multiple above the best score: with a
    // benchmark of 100, a best of 250 gives 300, and 300 gives 400.
    return profile.IsUnclockAll() ? (profile.BestScore() / BenchMark + 1) * BenchMark
                                  : profile.GetNextScoreToUnlockEnemey();
}

} // namespace

RewardBoxSpawner::RewardBoxSpawner(battle::Arena& arena)
    : _arena(arena), _effectRoot(kit::ScreenCanvas(GetObject()).GetObject())
{
}

void RewardBoxSpawner::Init(battle::IScore& score)
{
    // Without this, a second `Init` with the same score would leave two subscriptions.
    score.OnScoreChange.Unsubscribe(this);
    score.OnScoreChange.Subscribe(this, [this, &score] { onScoreChange(score.Current()); });
    _numberSpawnInAGame = 0;
    _alreadyInScene = false;

    // Has to run before the counters below are read, because on the first run of the day it sets
    // them to zero.
    const bool favoured = countGame() <= FavouredGames;
    const int gamesWithBoxes = Preferences::GetCount(Keys::NumberGameAppearRewardBoxOfDay);
    // The limit counts runs with boxes, not single boxes. Returning here leaves the number of
    // boxes at 0, so score changes send none.
    if (config().MaxSpawnPerDay <= static_cast<float>(gamesWithBoxes)) {
        return;
    }
    const int gamesWithout = Preferences::GetCount(Keys::NumberGameNoSpawnRewardBox);
    const float rate = favoured ? config().First3GameSpawnInitRate : config().BasicSpawnRate;
    const float bonus = favoured ? config().First3GameSpawnBonusRate : config().BasicBonusSpawnRate;
    // Each run without boxes raises the chance of the next: a rate of 0.3 and a bonus of 0.2 after
    // two such runs would give 0.7. A hit sets the count back to zero.
    if (foundation::RandomHelper::Chance01(rate + bonus * static_cast<float>(gamesWithout))) {
        Preferences::SetInt(Keys::NumberGameAppearRewardBoxOfDay, gamesWithBoxes + 1);
        Preferences::SetInt(Keys::NumberGameNoSpawnRewardBox, 0);
        planBoxes();
    } else {
        Preferences::SetInt(Keys::NumberGameNoSpawnRewardBox, gamesWithout + 1);
    }
}

void RewardBoxSpawner::OnGameOver()
{
    if (engine::Object* effect = _effect.Live()) {
        foundation::Assets::Destroy(*effect);
    }
}

RewardBox& RewardBoxSpawner::CreateTreasure(engine::Object& parent, Vec2 start, Vec2 end)
{
    // The treasure is handed to the caller and not added to the arena's field here, unlike the
    // boxes of a classic run.
    auto& box = parent.AddChild("Treasure").Add<RewardBox>(_arena.Effects(), *this);
    box.InitTreasure(config().TreasureHp, config().TreasureCoinReward, start, end, config().BoxSpeed);
    return box;
}

battle::Coin& RewardBoxSpawner::Coins() const
{
    return _arena.Coins();
}

void RewardBoxSpawner::ShowCollectCoinEffect(Vec2 start, engine::Callback<> callback)
{
    StartRoutine(engine::After(CallbackSeconds, callback));
    if (_effect.Live()) {
        return;
    }
    // The effect lives on the screen canvas, so both ends of the flight are converted from world
    // positions.
    const engine::Camera& camera = engine::Camera::Main();
    auto& effect = foundation::CollectCoinEffect::Spawn(_effectRoot);
    _effect = effect.GetObject();
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop1);
    effect.StartAnim(FlyingCoins, camera.WorldToCanvas(start), camera.WorldToCanvas(Coins().GetObject().Position()),
                     FlightSeconds, {}, false, false);
}

void RewardBoxSpawner::UpdateWhenBoxDestroy(int health)
{
    _health = health;
    // After an opened box the flag stays set and bars further boxes in this run. A box that
    // escapes with 15 hit points clears it, and the next one starts with 15.
    _alreadyInScene = health <= 0;
}

int RewardBoxSpawner::countGame()
{
    const int earlier = Preferences::GetCount(Keys::NumberGameOfDay);
    if (earlier == 0) {
        Preferences::SetInt(Keys::NumberGameAppearRewardBoxOfDay, 0);
        Preferences::SetInt(Keys::NumberGameNoSpawnRewardBox, 0);
        refillRewards();
    }
    Preferences::SetInt(Keys::NumberGameOfDay, earlier + 1);
    return earlier + 1;
}

void RewardBoxSpawner::planBoxes()
{
    // The 1 is added because the upper bound of the whole-number range is left out: limits of 1
    // and 3 give 1, 2 or 3 boxes.
    _numberSpawnInAGame =
        XRandom::Range(TruncateToInt(config().MinSpawnInAGame), TruncateToInt(config().MaxSpawnInAGame) + 1);
    // A target of 300 with 3 boxes gives thresholds of 100, 200 and 300. The check avoids dividing
    // by zero when no box is drawn.
    _scoreReachInit = _numberSpawnInAGame > 0 ? targetScore() / _numberSpawnInAGame : 0;
    _scoreReach = _scoreReachInit;
    _health = TruncateToInt(config().HealtInit) +
              G::ProfileService().GetIndexMilestone() * TruncateToInt(config().HealthNextMilestone);

    std::vector<int>& rewards = G::ProfileService().RewardYellowBoxInADay();
    if (!rewards.empty()) {
        // Drawn by entry, so a reward listed more often is likelier. Only one matching entry is
        // then removed, which uses up the day's list run by run.
        const int reward = foundation::RandomHelper::Choice(rewards);
        RewardInThisgame = static_cast<Reward>(reward);
        rewards.erase(std::ranges::find(rewards, reward));
    }
}

void RewardBoxSpawner::onScoreChange(int score)
{
    // The score has to exceed the threshold, not just reach it. Thresholds passed while a box is
    // out are not lost: if that box escapes, the next score change can send another.
    if (_alreadyInScene || _numberSpawnInAGame <= 0 || score <= _scoreReach) {
        return;
    }
    --_numberSpawnInAGame;
    _scoreReach += _scoreReachInit;
    _alreadyInScene = true;
    const int path = XRandom::Range(0, static_cast<int>(Paths.size()));
    engine::Log::Info("rewardbox: {}", path);
    auto& box = GetObject().AddChild("RewardBox").Add<RewardBox>(_arena.Effects(), *this);
    box.Init(_health, Paths.at(path));
    _arena.Field().Add(box);
}

} // namespace player

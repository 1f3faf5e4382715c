/*
 * Owns the loaded profile and carries out the changes to it that need more than a plain
 * assignment. The record lives in the persistent service, and `_profile` refers to it, so a save
 * writes whatever the fields hold at that moment. Most changes go through `store`, which assigns
 * and asks `_delaySaver` for a later save; those that must not be lost call `SaveNow`. `Init`
 * migrates first and then brings ids and counters into range before play uses them.
 */
#include "data/profile/ProfileService.h"

#include "data/saves/DelaySaver.h"
#include "data/saves/LocalPersistentService.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/events/MessageBus.h"
#include "platform/Preferences.h"
#include "platform/analytics/ICrashReporter.h"

#include <algorithm>
#include <limits>

namespace data {

namespace {

namespace Keys = C::PlayerPrefKeys;
using platform::Preferences;

constexpr float SettleSeconds = 0.02f;

DelaySaver& createSaver()
{
    engine::Object& object = engine::Object::Create("ZDelaySaver_ProfileData");
    // The service keeps a plain reference to the saver, which must therefore outlive scene
    // changes.
    object.KeepAcrossLoads();
    return object.Add<DelaySaver>();
}

/// A balance that wrapped round would turn a fortune into a debt.
int toBalance(std::int64_t coins)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(coins, Limits::min(), Limits::max()));
}

} // namespace

ProfileService::ProfileService()
    : _localPersistentService(std::make_unique<LocalPersistentService<ProfileData>>(C::FilePaths::Profile, true,
                                                                                    C::FilePaths::Profile_backup)),
      _delaySaver(createSaver()),
      _profile(_localPersistentService->Load())
{
    // The callback captures `this`, which is one reason the service must stay where it was built.
    _delaySaver.Save = [this] {
        platform::ICrashReporter::Instance().Log("Save Data");
        return _localPersistentService->Save();
    };
}

// Defined here, where `LocalPersistentService` is complete; the header only declares it, and the
// `unique_ptr` needs the full type to delete it.
ProfileService::~ProfileService() = default;

engine::Task<> ProfileService::Init()
{
    if (_profile.Migrate()) {
        _delaySaver.SaveNow();
    }
    keepIdsInTables();
    keepUnlockedKindsInRange();
    // Must follow the unlocked kinds, which bound the quest levels.
    keepQuestLevelsInRange();
    keepRanksInRange();
    keepCountsAndStyleInRange();
    co_await engine::Seconds(SettleSeconds);
    co_await engine::EndOfFrame();
    G::DataService().CheckHiddenDojo();
    InitStamina();
}

void ProfileService::keepCountsAndStyleInRange()
{
    // Far beyond what play reaches, so that counting on, and the milestones' sums, cannot overflow.
    constexpr int MostCounted = 1 << 30;
    for (int* count :
         {&_profile.NumGameStarted, &_profile.BestScore, &_profile.CurrentMilestoneScore, &_profile.Stamina}) {
        *count = std::clamp(*count, 0, MostCounted);
    }
    for (ProfileData::QuestProgressData& quest : _profile.ListProgressQuest) {
        quest.ProgressScore = std::clamp(quest.ProgressScore, 0, MostCounted);
        quest.NumberGameToCompleteQuest = std::clamp(quest.NumberGameToCompleteQuest, 0, MostCounted);
    }
    // Play time is added unchecked, and so may have become negative.
    _profile.PlayTimes = std::clamp(_profile.PlayTimes, -MostCounted, MostCounted);
    if (_profile.TypeJoystick < JoystickType::BASIC || _profile.TypeJoystick > JoystickType::HIDDEN) {
        engine::Log::Warning("[ProfileService] There is no aiming style {}", static_cast<int>(_profile.TypeJoystick));
        _profile.TypeJoystick = JoystickType::BASIC;
    }
}

void ProfileService::SaveBackup()
{
    _localPersistentService->SaveBackup();
}

void ProfileService::AddCoin(int coins, bool doPublish)
{
    // Added in 64 bits and then clamped: 2147483000 plus 1000 stays at 2147483647.
    store(_profile.Coins, toBalance(std::int64_t{Coin()} + coins));
    if (Preferences::GetInt(Keys::PowerUpTutorial) == 0 &&
        Coin() >= G::DataService().GetPriceUpgradePowerUp(C::GameConfig::PowerUpID::LevelUpID)) {
        markTutorialDue(Keys::PowerUpTutorial);
    }
    if (doPublish) {
        PublishCoinChanged();
    }
}

void ProfileService::ConsumeCoin(int coins)
{
    // Checked before anything changes, so a refused purchase leaves the balance alone and
    // publishes nothing.
    if (Coin() < coins) {
        throw engine::InvalidOperation("More coins were spent than the player has");
    }
    store(_profile.Coins, toBalance(std::int64_t{Coin()} - coins));
    PublishCoinChanged();
}

bool ProfileService::GrantPurchases(const std::vector<Grant>& grants)
{
    for (const auto& [token, coins] : grants) {
        // The token is recorded before its coins are added, so one that occurs twice in `grants`
        // is also paid once.
        if (std::ranges::count(_profile.GrantedPurchases, token) == 0) {
            _profile.GrantedPurchases.push_back(token);
            AddCoin(coins);
        }
    }
    // Tokens and coins go out in the same save, so the file does not hold one without the other.
    // This is reached even when all tokens were known, so a repeated call still reports whether
    // the data is written.
    _delaySaver.SaveNow();
    return !_delaySaver.IsPending();
}

void ProfileService::ForgetPurchase(const std::string& token)
{
    std::erase(_profile.GrantedPurchases, token);
    save();
}

void ProfileService::PublishCoinChanged() const
{
    G::MessageBus().Publish({.Topic = foundation::Topic::CoinChange, .Origin = this});
}

void ProfileService::SetBestScore(int score)
{
    // An equal score passes.
    if (score < BestScore()) {
        throw engine::InvalidOperation("The best score cannot be lowered");
    }
    store(_profile.BestScore, score);
    if (score >= C::GameConfig::ScoreToUnlockQuest) {
        markTutorialDue(Keys::QuestTutorial);
    }
}

void ProfileService::SetIsUpdateUser(bool value)
{
    // Assigned directly, as `store` would only ask for a delayed save.
    _profile.IsUpdateUser = value;
    _delaySaver.SaveNow();
}

void ProfileService::SetUnlockKatana(bool isUnlockKatana)
{
    store(_profile.IsUnlockKatana, isUnlockKatana);
    if (isUnlockKatana) {
        markTutorialDue(Keys::KatanaTutorial);
    }
}

void ProfileService::save()
{
    _delaySaver.DelaySave();
}

void ProfileService::SaveNow()
{
    _delaySaver.SaveNow();
}

bool ProfileService::markTutorialDue(const char* key)
{
    // 0 means neither due nor done. Any other value is left alone, so a finished tutorial does not
    // come back when, say, coins are added again.
    if (Preferences::GetInt(key) != 0) {
        return false;
    }
    Preferences::SetInt(key, 1);
    return true;
}

} // namespace data

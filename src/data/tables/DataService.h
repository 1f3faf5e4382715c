#pragma once

#include "data/quests/StartupQuestPackage.h"
#include "data/tables/LoadingContent.h"
#include "data/tables/LocalNotification.h"
#include "data/tables/balance/BlockConfig.h"
#include "data/tables/balance/BlockInvisibleConfig.h"
#include "data/tables/balance/Enemy.h"
#include "data/tables/balance/PowerUpConfig.h"
#include "data/tables/balance/RewardBoxConfig.h"
#include "data/tables/balance/Timeline.h"
#include "data/tables/items/Background.h"
#include "data/tables/items/Character.h"
#include "data/tables/items/CoinBag.h"
#include "data/tables/items/Katana.h"
#include "data/tables/items/PowerUp.h"
#include "data/tables/items/ShopItem.h"
#include "data/tables/items/Shuriken.h"
#include "data/tables/parade/ParadeEnemies.h"
#include "data/tables/rewards/DailyRewardData.h"
#include "data/tables/rewards/EndGameRewardData.h"
#include "data/tables/rewards/RewardMilestoneData.h"
#include "data/tables/rewards/StaminaConfig.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "foundation/utils/TextHelper.h"

#include <map>

namespace data {

/// The news that retired items were taken back, for whoever puts it on screen.
struct RefundNotice {
    std::string Title;
    std::string Content;
    /// The coins given back, as text.
    std::string CoinsNum;
};

/// Holds the design tables, looks their rows up, and combines them with the player's progress into the numbers that
/// the game plays with. Nothing changes once the boot is over, so rows may be kept by reference.
class DataService {
public:
    using TextTable = foundation::TextHelper::Table;

    /// Loads every table, one a frame, for the normal game. A bad table ends the task with `engine::ResourceError`.
    engine::Task<> Init();
    /// These two replace the tables of the game mode.
    engine::Task<> InitGameModeX2Speed();
    engine::Task<> InitGameModeParade();

    const std::vector<Character>& Characters() const { return _characters; }
    const std::vector<Shuriken>& Shurikens() const { return _shurikens; }
    const std::vector<Katana>& Katanas() const { return _katanas; }
    const std::vector<Background>& Backgrounds() const { return _backgrounds; }
    const std::vector<PowerUp>& PowerUps() const { return _powerUps; }
    const std::vector<ShopItem>& ShopItems() const { return _shopItems; }
    const std::vector<CoinBag>& CoinBags() const { return _coinBags; }
    const std::vector<Enemy>& Enemies() const { return _enemies; }
    const TextTable& Text() const { return _text; }
    const std::vector<LocalNotification>& LocalNotificationsData() const { return _localNotificationsData; }
    const data::LoadingContent& LoadingContent() const { return _loadingContent; }
    const data::StartupQuestPackage& StartupQuestPackage() const { return _startupQuestPackage; }
    const data::StaminaConfig& StaminaConfig() const { return _staminaConfig; }
    const data::RewardBoxConfig& RewardBoxConfig() const { return _rewardBoxConfig; }
    const RewardMilestoneData& RewardMilestone() const { return _rewardMilestone; }
    const std::vector<DailyRewardData>& DailyRewards() const { return _dailyRewards; }
    const std::vector<EndGameRewardData>& EndGameRewards() const { return _endGameRewards; }
    int TotalGameOver() const { return _totalGameOver; }
    int TotalGameOverHaveReward() const { return _totalGameOverHaveReward; }
    int CountDownTimeEndGameReward() const { return _countDownTimeEndGameReward; }

    /// The tables of the current game mode.
    const data::Timeline& Timeline() const { return _timeline; }
    const data::BlockConfig& BlockConfig() const { return _blockConfig; }
    const data::BlockInvisibleConfig& BlockInvisibleConfig() const { return _blockInvisibleConfig; }
    const data::PowerUpConfig& PowerUpConfig() const { return _powerUpConfig; }
    const std::vector<data::ParadeEnemies>& ParadeEnemies() const { return _paradeEnemies; }

    float DoubleThrowDurationAdditionPerLevel() const;
    float LevelupFirerateAdditionPerLevel() const;
    float FreezeDurationAdditionPerLevel() const;
    float BombRadiusAdditionPerLevel() const;
    float FireBreathDamageAdditionPerLevel() const;

    /// An unknown id throws `engine::InvalidOperation`.
    const Character& GetCharacterDataById(std::string_view id) const;
    const Shuriken& GetShurikenDataById(std::string_view id) const;
    const ShopItem& GetShopItemDataById(std::string_view id) const;
    const CoinBag& GetCoinBagById(int id) const;

    /// An unknown id gives null.
    const Katana* GetKatanaDataById(std::string_view id) const;
    const Background* GetBackgroundDataById(std::string_view id) const;
    const PowerUp* GetPowerUpDataByID(std::string_view id) const;
    const EndGameRewardData* GetEndGameRewardDataByID(std::string_view id) const;
    const DailyRewardData* GetDailyRewardDataByID(std::string_view id) const;

    /// No item gives 0.
    static int GetUpgradeCost(const DojoItem* item, int currentLevel);
    static float GetKatanaDamageAtLevel(const Katana* katana, int level);
    static int GetShurikenBouncesAtLevel(const Shuriken* shuriken, int level);

    /// At the levels that the player has reached.
    float GetDoubleThrowDuration() const;
    float GetLevelUpFirerate() const;
    float GetFreezeDuration() const;
    float GetBombSize() const;
    float GetBombDamage() const;
    float GetFirebreathDamage() const;
    /// The damage of one burn.
    float GetFirebreathDamageFrequency() const;
    float GetKatanaDamage() const;
    int GetPriceUpgradeKatana(const std::string& id) const;
    int GetPriceUpgradePowerUp(const std::string& id) const;

    /// Takes the retired items out of the catalogues and the profile, and refunds those that the player owned.
    void CheckHiddenDojo();
    /// The coins that `CheckHiddenDojo` has refunded.
    int TotalCoinBack() const { return _totalCoinBack; }
    /// Tells of the refund, every time it is called, if there has been one.
    void CheckShowWarningRemoveDojo() const;
    /// Puts the refund notice on screen.
    engine::Callback<const RefundNotice&> ShowRefundNotice;

private:
    engine::Task<> loadGameMode(std::string folder);
    void readText(const JsonValue& json);
    void readEndGameRewards(const JsonValue& json);
    float additionPerLevel(std::string_view id) const;
    /// How many levels the power-up has gained over all its ranks.
    float levelsGained(const std::string& id) const;

    std::vector<Character> _characters;
    std::vector<Shuriken> _shurikens;
    std::vector<Katana> _katanas;
    std::vector<Background> _backgrounds;
    std::vector<PowerUp> _powerUps;
    std::vector<ShopItem> _shopItems;
    std::vector<CoinBag> _coinBags;
    std::vector<Enemy> _enemies;
    TextTable _text;
    std::vector<LocalNotification> _localNotificationsData;
    data::LoadingContent _loadingContent;
    data::StartupQuestPackage _startupQuestPackage;
    data::StaminaConfig _staminaConfig;
    data::RewardBoxConfig _rewardBoxConfig;
    RewardMilestoneData _rewardMilestone;
    std::vector<DailyRewardData> _dailyRewards;
    std::vector<EndGameRewardData> _endGameRewards;
    int _totalGameOver = 0;
    int _totalGameOverHaveReward = 0;
    int _countDownTimeEndGameReward = 0;
    data::Timeline _timeline;
    data::BlockConfig _blockConfig;
    data::BlockInvisibleConfig _blockInvisibleConfig;
    data::PowerUpConfig _powerUpConfig;
    std::vector<data::ParadeEnemies> _paradeEnemies;
    int _totalCoinBack = 0;
};

} // namespace data

/*
 * Looks rows up in the loaded tables and works out prices and strengths from a row and a level.
 * The lookups share two helpers, one that gives null for an unknown id and one that throws, and
 * each getter picks the one that fits its return type. The arithmetic takes the level as an
 * argument, so nothing here reads the player's profile.
 */
#include "data/tables/DataService.h"

#include "engine/core/Error.h"
#include "foundation/C.h"

#include <cstdint>
#include <fmt/core.h>

namespace data {

namespace PowerUpID = C::GameConfig::PowerUpID;

namespace {

// Searches from the front, so the first of several rows with one id wins. The pointer leads into
// the table itself and holds only until that vector is refilled or has rows erased.
template <class Row, class Id, class Member>
const Row* findRow(const std::vector<Row>& rows, Id id, Member member)
{
    const auto found = std::ranges::find(rows, id, member);
    return found == rows.end() ? nullptr : &*found;
}

template <class Row, class Id, class Member>
const Row& getRow(const std::vector<Row>& rows, Id id, Member member)
{
    const Row* row = findRow(rows, id, member);
    if (!row) {
        // Callers get a reference and have no null to test, so an unknown id has to stop here.
        throw engine::InvalidOperation(fmt::format("No row of the table has the id '{}'", id));
    }
    return *row;
}

} // namespace

const Character& DataService::GetCharacterDataById(std::string_view id) const
{
    return getRow(_characters, id, &Character::Id);
}

const Shuriken& DataService::GetShurikenDataById(std::string_view id) const
{
    return getRow(_shurikens, id, &Shuriken::Id);
}

const ShopItem& DataService::GetShopItemDataById(std::string_view id) const
{
    return getRow(_shopItems, id, &ShopItem::BundleId);
}

const CoinBag& DataService::GetCoinBagById(int id) const
{
    return getRow(_coinBags, id, &CoinBag::Id);
}

const Katana* DataService::GetKatanaDataById(std::string_view id) const
{
    return findRow(_katanas, id, &Katana::Id);
}

const Background* DataService::GetBackgroundDataById(std::string_view id) const
{
    return findRow(_backgrounds, id, &Background::Id);
}

const PowerUp* DataService::GetPowerUpDataByID(std::string_view id) const
{
    return findRow(_powerUps, id, &PowerUp::Id);
}

const EndGameRewardData* DataService::GetEndGameRewardDataByID(std::string_view id) const
{
    return findRow(_endGameRewards, id, &EndGameRewardData::ID);
}

const DailyRewardData* DataService::GetDailyRewardDataByID(std::string_view id) const
{
    return findRow(_dailyRewards, id, &DailyRewardData::ID);
}

float DataService::DoubleThrowDurationAdditionPerLevel() const
{
    return additionPerLevel(PowerUpID::DoubleThrowID);
}

float DataService::LevelupFirerateAdditionPerLevel() const
{
    return additionPerLevel(PowerUpID::LevelUpID);
}

float DataService::FreezeDurationAdditionPerLevel() const
{
    return additionPerLevel(PowerUpID::FreezeID);
}

float DataService::BombRadiusAdditionPerLevel() const
{
    return additionPerLevel(PowerUpID::BombID);
}

float DataService::FireBreathDamageAdditionPerLevel() const
{
    return additionPerLevel(PowerUpID::FireBreathID);
}

float DataService::additionPerLevel(std::string_view id) const
{
    // Searches from the back, so with a repeated id the last row counts, whereas
    // `GetPowerUpDataByID` returns the first. A power-up without a row adds nothing per level.
    const auto last = std::ranges::find(_powerUps.rbegin(), _powerUps.rend(), id, &PowerUp::Id);
    return last == _powerUps.rend() ? 0.0f : last->PowerAdditionPerLevel;
}

int DataService::GetUpgradeCost(const DojoItem* item, int currentLevel)
{
    if (!item) {
        return 0;
    }
    const int step = item->PricePerLevel;
    // A product of 32 bits, which wraps for a level that no play reaches rather than being undefined.
    const auto product = static_cast<std::int32_t>(std::int64_t{step} * (std::int64_t{currentLevel} - 1));
    // The price starts at one step and grows by half a step a level. With a step of 100, level 1
    // costs 0 / 2 + 100 = 100 and level 3 costs 200 / 2 + 100 = 200.
    return engine::RoundToInt(static_cast<float>(product) / 2.0f + static_cast<float>(step));
}

float DataService::GetKatanaDamageAtLevel(const Katana* katana, int level)
{
    if (!katana) {
        return 0.0f;
    }
    // Level 1 has the plain damage, and lower levels count as 1. Damage 10 with 2 more per level
    // gives 10 + 2 * 3 = 16 at level 4.
    return katana->Damage + katana->DamageIncreasePerLevel * static_cast<float>(std::max(level, 1) - 1);
}

int DataService::GetShurikenBouncesAtLevel(const Shuriken* shuriken, int level)
{
    if (!shuriken) {
        return 0;
    }
    // Of 32 bits, as the price above.
    const std::int64_t added = std::int64_t{shuriken->BouncePerLevel} * (std::max(level, 1) - 1);
    // The sum is made in 64 bits and narrowed only at the end, so the addition itself cannot
    // overflow an `int`.
    return static_cast<std::int32_t>(shuriken->Bounces + added);
}

} // namespace data

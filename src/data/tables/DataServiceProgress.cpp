/*
 * Combines the tables with the player's profile. The getters take a base value from the current
 * mode's `_powerUpConfig` or from a catalogue row and raise it by the levels reached, so their
 * results change with both mode and progress. `CheckHiddenDojo` removes retired items and keeps
 * the refunded sum in `_totalCoinBack`, which `CheckShowWarningRemoveDojo` later reads to decide
 * whether there is anything to tell. Both the tables and the profile must be loaded before these
 * calls.
 */
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/utils/ArrayHelper.h"

namespace data {

namespace PowerUpID = C::GameConfig::PowerUpID;

namespace {

constexpr float FirstBombDamage = 20.0f;

// Ownership is kept apart from the sum because an owned item may have a price of 0.
struct Withdrawal {
    bool owned = false;
    int refund = 0;
};

/// `takeFromProfile` tells whether the player had the item.
template <class Item, class Take>
Withdrawal withdraw(std::vector<Item>& catalogue, std::span<const std::string_view> retired, Take takeFromProfile)
{
    const auto isRetired = [&](const Item& item) { return foundation::ArrayHelper::Constain(retired, item.Id); };
    Withdrawal withdrawal;
    for (const Item& item : catalogue) {
        // The order of the two tests matters: `takeFromProfile` removes the item from the profile,
        // so it may run only for a retired one.
        if (isRetired(item) && takeFromProfile(item.Id)) {
            withdrawal.owned = true;
            withdrawal.refund += item.Price;
        }
    }
    // Erased only after the loop, which still needs the ids and prices of the rows.
    std::erase_if(catalogue, isRetired);
    return withdrawal;
}

} // namespace

// The profile's level counts within the current rank, so the levels of each completed rank are
// added. At rank 3, level 2, with 5 levels in each earlier rank, that is 2 + 5 + 5 = 12, less the
// starting level: 11. Rank 1, level 1 gives 0, which leaves the base value as it is.
float DataService::levelsGained(const std::string& id) const
{
    const int rank = G::ProfileService().GetCurrentRankPowerUp(id);
    int level = rank > 0 ? G::ProfileService().GetCurrentLevelPowerUp(id) : 0;
    for (int completed = 1; completed < rank; ++completed) {
        const PowerUp* powerUp = GetPowerUpDataByID(id);
        if (!powerUp) {
            throw engine::InvalidOperation("The catalogue lacks the power-up " + id);
        }
        // Ranks count from 1 and the list from 0. `at` throws if the profile's rank goes beyond
        // what the row describes.
        level += powerUp->LevelEachRank.at(completed - 1);
    }
    return static_cast<float>(level - 1);
}

float DataService::GetDoubleThrowDuration() const
{
    // For example, a duration of 5 with 0.5 per level and 11 levels gained lasts 5 + 0.5 * 11 =
    // 10.5.
    return _powerUpConfig.DoubleThrowConfig.Duration +
           DoubleThrowDurationAdditionPerLevel() * levelsGained(PowerUpID::DoubleThrowID);
}

float DataService::GetLevelUpFirerate() const
{
    return _powerUpConfig.LevelUpConfig.Firerate +
           LevelupFirerateAdditionPerLevel() * levelsGained(PowerUpID::LevelUpID);
}

float DataService::GetFreezeDuration() const
{
    return _powerUpConfig.FreezeConfig.Duration + FreezeDurationAdditionPerLevel() * levelsGained(PowerUpID::FreezeID);
}

float DataService::GetBombSize() const
{
    return _powerUpConfig.BombConfig.Size + BombRadiusAdditionPerLevel() * levelsGained(PowerUpID::BombID);
}

float DataService::GetBombDamage() const
{
    // Each level gained adds one point, with no column of the table involved: 4 levels gained make
    // 24.
    return FirstBombDamage + levelsGained(PowerUpID::BombID);
}

float DataService::GetFirebreathDamage() const
{
    return _powerUpConfig.FireBreathConfig.Damage +
           FireBreathDamageAdditionPerLevel() * levelsGained(PowerUpID::FireBreathID);
}

float DataService::GetFirebreathDamageFrequency() const
{
    return static_cast<float>(_powerUpConfig.FireBreathConfig.DamagePerTimeFrequence) +
           FireBreathDamageAdditionPerLevel() * levelsGained(PowerUpID::FireBreathID);
}

float DataService::GetKatanaDamage() const
{
    const Katana* katana = G::ProfileService().GetCurrentKatana();
    return katana ? GetKatanaDamageAtLevel(katana, G::ProfileService().GetItemLevel(katana->Id)) : 0.0f;
}

int DataService::GetPriceUpgradeKatana(const std::string& id) const
{
    // An unknown id gives a null row, which `GetUpgradeCost` prices at 0.
    return GetUpgradeCost(GetKatanaDataById(id), G::ProfileService().GetItemLevel(id));
}

int DataService::GetPriceUpgradePowerUp(const std::string& id) const
{
    const int level = G::ProfileService().GetCurrentLevelPowerUp(id);
    const int rank = G::ProfileService().GetCurrentRankPowerUp(id);
    const PowerUp* powerUp = GetPowerUpDataByID(id);
    if (!powerUp) {
        return 0;
    }
    // A fully upgraded power-up stands one rank past the last, and the screens still ask for its price.
    const int index = std::min(rank, powerUp->Rank) - 1;
    // The multiplier compounds with the level inside the rank. At rank 2, level 3, with a base of
    // 100 and a multiplier of 2 in the second entries, the price is 100 * 2^3 = 800. Past the last
    // rank, the last entries are used.
    const float growth = std::pow(powerUp->MultiplierEachRank.at(index), static_cast<float>(level));
    return engine::RoundToInt(static_cast<float>(powerUp->BaseCoindEachRank.at(index)) * growth);
}

void DataService::CheckHiddenDojo()
{
    namespace HideItem = C::GameConfig::Dojo::HideItem;
    ProfileService& profile = G::ProfileService();
    // Both catalogues are cleared before anything is worn, so the search for a replacement below
    // cannot land on a retired row.
    const Withdrawal characters = withdraw(_characters, HideItem::CharactersIdHidden,
                                           [&](const std::string& id) { return profile.RemoveCharacter(id); });
    const Withdrawal katanas =
        withdraw(_katanas, HideItem::KatanasIdHidden, [&](const std::string& id) { return profile.RemoveKanata(id); });
    _totalCoinBack += characters.refund + katanas.refund;
    if (_totalCoinBack <= 0) {
        return;
    }
    // The first row is the one to wear, but only an owned item can be worn: the first that the player owns takes its
    // place. Owning none, the player wears nothing of a row until the first start equips the starting item.
    const auto wearFirstOwned = [](const auto& rows, auto owns, auto wear) {
        if (const auto row = std::ranges::find_if(rows, [&](const auto& item) { return owns(item.Id); });
            row != rows.end()) {
            wear(row->Id);
        }
    };
    // Only a category that lost an owned item gets a new choice; otherwise the player's current
    // one is left alone.
    if (katanas.owned) {
        wearFirstOwned(
            _katanas, [&](const std::string& id) { return profile.HasKatana(id); },
            [&](const std::string& id) { profile.SetCurrentKatana(id); });
    }
    if (characters.owned) {
        wearFirstOwned(
            _characters, [&](const std::string& id) { return profile.HasCharacter(id); },
            [&](const std::string& id) { profile.SetCurrentCharacter(id); });
    }
    // Both categories are paid as one sum: 300 for a character and 200 for a katana add 500 coins.
    profile.AddCoin(_totalCoinBack, true);
}

void DataService::CheckShowWarningRemoveDojo() const
{
    // `ShowRefundNotice` may still be unset, and then the notice is skipped while the sum stays
    // for a later call.
    if (_totalCoinBack <= 0 || !ShowRefundNotice) {
        return;
    }
    const auto text = [this](std::string_view key) {
        // Looked up with `find` because the table is const here; a missing key gives an empty text
        // and the notice still appears.
        const auto found = _text.find(key);
        return found == _text.end() ? std::string() : found->second;
    };
    ShowRefundNotice({.Title = text("title_warning"),
                      .Content = text("warning_remove_item_dojo"),
                      .CoinsNum = std::to_string(_totalCoinBack)});
}

} // namespace data

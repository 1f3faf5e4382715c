#include "data/profile/ProfileService.h"

#include "data/profile/UpgradeFields.h"
#include "data/saves/DelaySaver.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "foundation/G.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <fmt/core.h>

namespace data {

namespace {

namespace Keys = C::PlayerPrefKeys;
using platform::Preferences;

/// Old levels below this one had gained nothing that could be converted.
constexpr int LowestConvertedLevel = 2;
constexpr float OldKatanaDamagePerLevel = 1.0f;
/// Far more than a player buys, and far below what the sum over the ranks could overflow at.
constexpr int MostPowerUpLevels = 1 << 20;

template <class Table>
const typename Table::value_type& fieldsOf(const Table& table, std::string_view id)
{
    const auto found = std::ranges::find(table, id, &Table::value_type::id);
    if (found == table.end()) {
        throw engine::InvalidOperation(fmt::format("The profile keeps no level or rank for \"{}\"", id));
    }
    return *found;
}

/// A rank one past the catalogue's last can be reached; from there on only the level grows.
bool canUpRankPowerUp(std::string_view id, int level, int rank)
{
    const PowerUp* powerUp = G::DataService().GetPowerUpDataByID(id);
    return powerUp && powerUp->Rank >= rank && powerUp->LevelEachRank.at(rank - 1) < level;
}

bool isConversionDue(const char* key)
{
    return Preferences::GetInt(Keys::FirstTimeLaunch) == 1 && Preferences::GetInt(key) == 0;
}

/// How many of today's levels give the strength that the old level gave.
int equivalentLevel(int oldLevel, float oldAddition, float newAddition)
{
    return newAddition > 0.0f ? engine::RoundToInt(static_cast<float>(oldLevel) * oldAddition / newAddition) : oldLevel;
}

float oldAdditionPerLevel(std::string_view id)
{
    namespace Id = C::GameConfig::PowerUpID;
    const PowerUpConfig& config = G::DataService().PowerUpConfig();
    const std::map<std::string_view, float> additions{
        {Id::DoubleThrowID, config.DoubleThrowConfig.OldDurationAdditionPerLevel},
        {Id::LevelUpID, config.LevelUpConfig.OldFirerateAdditionPerLevel},
        {Id::FreezeID, config.FreezeConfig.OldDurationAdditionPerLevel},
        {Id::BombID, config.BombConfig.OldRadiusAdditionPerLevel},
        {Id::FireBreathID, config.FireBreathConfig.OldDamageAdditionPerLevel},
    };
    return additions.at(id);
}

} // namespace

int ProfileService::GetItemLevelRaw(std::string_view id) const
{
    const auto found = _profile.ItemLevels.find(id);
    return found == _profile.ItemLevels.end() ? 0 : std::max(found->second, 0);
}

int ProfileService::GetItemLevel(std::string_view id) const
{
    const bool owned = !id.empty() && (HasKatana(id) || HasShuriken(id) || HasCharacter(id));
    return std::max(GetItemLevelRaw(id), owned ? 1 : 0);
}

void ProfileService::SetItemLevel(std::string_view id, int level)
{
    store(_profile.ItemLevels[std::string(id)], level);
}

void ProfileService::UpgradeItem(std::string_view id, int price, int newLevel)
{
    // Whoever hears of the coins may redraw the very view that lent the id.
    const std::string item(id);
    ConsumeCoin(price);
    SetItemLevel(item, newLevel);
}

int ProfileService::GetCurrentLevelPowerUp(std::string_view id) const
{
    return _profile.PowerUpSystemData.*fieldsOf(AllPowerUpFields, id).level;
}

int ProfileService::GetCurrentRankPowerUp(std::string_view id) const
{
    return _profile.PowerUpRankSystemData.*fieldsOf(AllPowerUpFields, id).rank;
}

void ProfileService::keepRanksInRange()
{
    for (const PowerUpFields& powerUp : AllPowerUpFields) {
        const PowerUp* row = G::DataService().GetPowerUpDataByID(powerUp.id);
        int& rank = _profile.PowerUpRankSystemData.*powerUp.rank;
        int& level = _profile.PowerUpSystemData.*powerUp.level;
        // One past the catalogue's last rank is reached by play, and from there on the level grows.
        const int reachableRank = std::clamp(rank, 1, row ? std::max(row->Rank, 0) + 1 : 1);
        const int reachableLevel = std::clamp(level, 0, MostPowerUpLevels);
        if (reachableRank != rank || reachableLevel != level) {
            engine::Log::Warning("[ProfileService] {} rank {} level {} is out of reach; it becomes rank {} level {}",
                                 powerUp.id, rank, level, reachableRank, reachableLevel);
            rank = reachableRank;
            level = reachableLevel;
        }
    }
}

void ProfileService::UpgradePowerUp(std::string_view id, int price)
{
    // Looked up first, so that an unknown id costs nothing.
    const PowerUpFields& powerUp = fieldsOf(AllPowerUpFields, id);
    ConsumeCoin(price);
    raisePowerUpLevel(powerUp.id);
    save();
}

void ProfileService::raisePowerUpLevel(std::string_view id)
{
    const PowerUpFields& powerUp = fieldsOf(AllPowerUpFields, id);
    int& level = _profile.PowerUpSystemData.*powerUp.level;
    int& rank = _profile.PowerUpRankSystemData.*powerUp.rank;
    ++level;
    if (canUpRankPowerUp(id, level, rank)) {
        ++rank;
        level = 1;
    }
}

int ProfileService::GetCurrentRankKatana(std::string_view id) const
{
    return _profile.KatanaRankSystemData.*fieldsOf(AllLegacyKatanaFields, id).rank;
}

void ProfileService::ConvertLevelPowerupFromOldSystemToNewSystemUpgrade()
{
    if (!isConversionDue(Keys::ConvertLevelPowerUp)) {
        return;
    }
    for (const PowerUpFields& fields : AllPowerUpFields) {
        const PowerUp* powerUp = G::DataService().GetPowerUpDataByID(fields.id);
        int& level = _profile.PowerUpSystemData.*fields.level;
        if (!powerUp || level < LowestConvertedLevel) {
            continue;
        }
        const int steps = equivalentLevel(level, oldAdditionPerLevel(fields.id), powerUp->PowerAdditionPerLevel);
        // Step by step, so that the ranks are gained on the way.
        level = 0;
        for (int step = 0; step < steps; ++step) {
            raisePowerUpLevel(fields.id);
        }
    }
    Preferences::SetInt(Keys::ConvertLevelPowerUp, 1);
    saveConversion();
}

void ProfileService::ConvertLevelKatanaFromOldSystemToNewSystemUpgrade()
{
    if (!isConversionDue(Keys::ConvertLevelKatana)) {
        return;
    }
    for (const LegacyKatanaFields& fields : AllLegacyKatanaFields) {
        const Katana* katana = G::DataService().GetKatanaDataById(fields.id);
        int& level = _profile.KatanaSystemData.*fields.level;
        if (katana && level >= LowestConvertedLevel) {
            const int steps = equivalentLevel(level, OldKatanaDamagePerLevel, katana->DamageIncreasePerLevel);
            level = std::clamp(steps, 0, std::max(katana->Level, 0));
        }
    }
    Preferences::SetInt(Keys::ConvertLevelKatana, 1);
    saveConversion();
}

void ProfileService::saveConversion()
{
    // Its guard reaches the disk with the preferences, often at once; a crash before a delayed save would lose the
    // converted levels for good.
    _delaySaver.SaveNow();
}

} // namespace data

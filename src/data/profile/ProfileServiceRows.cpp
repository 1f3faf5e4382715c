#include "data/profile/ProfileService.h"

#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "foundation/G.h"

#include <algorithm>
#include <functional>

namespace data {

namespace {

constexpr std::string_view BasicCharacter = "chr001";
constexpr std::string_view BasicShuriken = "srk001";
constexpr std::string_view BasicKatana = "ktn001";
constexpr std::string_view BasicBackground = "bg000";
/// Katanas of an older version, which the start renames to the present ones.
constexpr std::string_view OlderKatanaPrefix = "tkn";
/// The reward of coins among the milestones' items.
constexpr std::string_view Gold = "gold";
/// Far beyond the levels of the catalogues, so that one more cannot overflow.
constexpr int MostItemLevel = 1 << 20;

template <class Row>
bool isRow(const std::vector<Row>& rows, std::string_view id)
{
    return std::ranges::find(rows, id, &Row::Id) != rows.end();
}

bool isItem(std::string_view id)
{
    const DataService& tables = G::DataService();
    return isRow(tables.Characters(), id) || isRow(tables.Shurikens(), id) || isRow(tables.Katanas(), id) ||
           isRow(tables.Backgrounds(), id);
}

/// Takes out of a list what `isKnown` does not know, and says how much went.
template <class List, class Known>
void keepKnown(std::string_view what, List& list, Known isKnown)
{
    if (const auto gone = std::erase_if(list, [&](const auto& entry) { return !isKnown(entry); }); gone > 0) {
        engine::Log::Warning("[ProfileService] {} {} of no row of the tables are left out", gone, what);
    }
}

/// An equipped id of no row gives way to the starting item, or failing that to the catalogue's first.
template <class Row>
void keepEquipped(std::string_view what, const std::vector<Row>& rows, std::optional<std::string>& slot,
                  std::vector<std::string>& owned, std::string_view basic)
{
    if (!slot || rows.empty() || isRow(rows, *slot)) {
        return;
    }
    const std::string replacement = isRow(rows, basic) ? std::string(basic) : rows.front().Id;
    engine::Log::Warning("[ProfileService] The {} \"{}\" has no row of the tables; \"{}\" takes its place", what, *slot,
                         replacement);
    slot = replacement;
    if (std::ranges::find(owned, replacement) == owned.end()) {
        owned.push_back(replacement);
    }
}

/// No run starts without a shuriken, while a profile may well wear no katana. A new profile owns no shuriken and the
/// first start equips the starting one; one that owns shurikens but wears none wears the starting one if it has it,
/// or else the first it has of a row.
void keepAShurikenEquipped(const std::vector<Shuriken>& rows, ProfileData& profile)
{
    if (profile.CurrentShuriken) {
        return;
    }
    const std::vector<std::string>& owned = profile.Shurikens;
    const auto known = std::ranges::find_if(owned, [&](const std::string& id) { return isRow(rows, id); });
    if (known == owned.end()) {
        return;
    }
    const bool ownsBasic = std::ranges::find(owned, BasicShuriken) != owned.end() && isRow(rows, BasicShuriken);
    profile.CurrentShuriken = ownsBasic ? std::string(BasicShuriken) : *known;
    engine::Log::Warning("[ProfileService] No shuriken was equipped; \"{}\" is", *profile.CurrentShuriken);
}

} // namespace

void ProfileService::keepIdsInTables()
{
    const DataService& tables = G::DataService();
    const auto isOlderKatana = [](std::string_view id) { return id.starts_with(OlderKatanaPrefix); };

    keepKnown("characters", _profile.Characters, [&](std::string_view id) { return isRow(tables.Characters(), id); });
    keepKnown("shurikens", _profile.Shurikens, [&](std::string_view id) { return isRow(tables.Shurikens(), id); });
    keepKnown("katanas", _profile.Katanas,
              [&](std::string_view id) { return isRow(tables.Katanas(), id) || isOlderKatana(id); });
    keepKnown("backgrounds", _profile.Backgrounds,
              [&](std::string_view id) { return isRow(tables.Backgrounds(), id); });
    keepEquipped("character", tables.Characters(), _profile.CurrentCharacter, _profile.Characters, BasicCharacter);
    keepEquipped("shuriken", tables.Shurikens(), _profile.CurrentShuriken, _profile.Shurikens, BasicShuriken);
    keepAShurikenEquipped(tables.Shurikens(), _profile);
    if (!_profile.CurrentKatana || !isOlderKatana(*_profile.CurrentKatana)) {
        keepEquipped("katana", tables.Katanas(), _profile.CurrentKatana, _profile.Katanas, BasicKatana);
    }
    keepEquipped("background", tables.Backgrounds(), _profile.ChosenBackground, _profile.Backgrounds, BasicBackground);

    std::erase_if(_profile.ItemLevels, [](const auto& entry) { return !isItem(entry.first); });
    for (auto& [id, level] : _profile.ItemLevels) {
        level = std::clamp(level, 0, MostItemLevel);
    }
    keepKnown("milestone rewards", _profile.ListRewardMilestone, [](const ProfileData::RewardMilestone& reward) {
        return reward.Id.find(Gold) != std::string::npos || isItem(reward.Id);
    });

    const auto isEndGameReward = [&](std::string_view id) { return tables.GetEndGameRewardDataByID(id) != nullptr; };
    keepKnown("end-game rewards", _profile.EndGameRewardPool, isEndGameReward);
    if (!_profile.ChosenEndGameReward.empty() && !isEndGameReward(_profile.ChosenEndGameReward)) {
        _profile.ChosenEndGameReward.clear();
    }
    const auto isBag = [&](int id) {
        return std::ranges::find(tables.CoinBags(), id, &CoinBag::Id) != tables.CoinBags().end();
    };
    keepKnown("coin bags", _profile.BagPool, isBag);
    // A new profile holds 0 and the shop's reset -1, neither of them a bag.
    if (_profile.ChosenBag > 0 && !isBag(_profile.ChosenBag)) {
        engine::Log::Warning("[ProfileService] The open coin bag {} has no row of the tables", _profile.ChosenBag);
        _profile.ChosenBag = -1;
        _profile.CoinRewards.clear();
    }
    // A day's state belongs to the row at its place in the cycle, which tells what an unknown id stood for.
    const std::vector<DailyRewardData>& days = tables.DailyRewards();
    std::vector<ProfileData::DailyRewardState>& pool = _profile.DailyRewardPool;
    for (std::size_t day = 0; day < pool.size(); ++day) {
        if (tables.GetDailyRewardDataByID(pool[day].ID) == nullptr && day < days.size()) {
            pool[day].ID = days[day].ID;
        }
    }
    keepKnown("daily rewards", pool, [&](const ProfileData::DailyRewardState& state) {
        return tables.GetDailyRewardDataByID(state.ID) != nullptr;
    });
}

void ProfileService::KeepKnownQuests(const std::function<bool(std::string_view)>& isQuest,
                                     const std::function<std::string(QuestTier)>& drawSuccessor)
{
    keepKnown("easy quests drawn", _profile.QuestEasyDone, isQuest);
    keepKnown("medium quests drawn", _profile.QuestMediumDone, isQuest);
    keepKnown("hard quests drawn", _profile.QuestHardDone, isQuest);
    if (_profile.StartupQuestPool) {
        StartupQuestPackage& starters = *_profile.StartupQuestPool;
        for (std::vector<std::string>* tier : {&starters.QuestEasy, &starters.QuestMedium, &starters.QuestHard}) {
            keepKnown("starter quests", *tier, isQuest);
        }
    }
    // One quest of each tier at most is handed out.
    if (std::vector<ProfileData::QuestProgressData>& active = _profile.ListProgressQuest;
        active.size() > AllQuestTiers.size()) {
        engine::Log::Warning("[ProfileService] {} quests are active, more than the tiers hold; the first {} are kept",
                             active.size(), AllQuestTiers.size());
        active.resize(AllQuestTiers.size());
    }
    for (ProfileData::QuestProgressData& quest : _profile.ListProgressQuest) {
        if (isQuest(quest.ID)) {
            continue;
        }
        const std::string successor = drawSuccessor(quest.Difficult);
        engine::Log::Warning("[ProfileService] The quest \"{}\" has no row of the tables; {}", quest.ID,
                             successor.empty() ? "it is left out" : "\"" + successor + "\" takes its place");
        const int* level = tierLevel(quest.Difficult);
        quest.UpdateNewQuest(successor, level ? *level : 0);
    }
    std::erase_if(_profile.ListProgressQuest, [](const auto& quest) { return quest.ID.empty(); });
}

} // namespace data

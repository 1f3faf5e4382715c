/*
 * Turns a pending reward's id into a prize that can be shown, granted and reported. Of works out
 * the kind from a marker inside the id and takes name and picture from the data tables, except for
 * gold, which gets both here. Grant and CurrencyName then branch on that kind.
 */
#include "classic/tutorial/MilestonePrize.h"

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"

#include <array>
#include <fmt/format.h>

namespace classic {

using enum RewardMilestoneType;

MilestonePrize MilestonePrize::Of(const data::ProfileData::RewardMilestone& reward)
{
    const std::string& id = reward.Id;
    const auto has = [&id](const char* part) { return id.find(part) != std::string::npos; };
    // If a katana or background lookup gives null, the result is the default prize, whose kind is
    // NONE.
    const auto item = [&reward](RewardMilestoneType type, const auto* row) {
        return row ? MilestonePrize{type, reward.Id, reward.Num, row->Name, row->ImagePath} : MilestonePrize{};
    };
    const data::DataService& tables = G::DataService();
    // The tests run in this order, and the first marker found in the id decides.
    if (has("chr")) {
        return item(MASK, &tables.GetCharacterDataById(id));
    }
    if (has("ktn")) {
        return item(KATANA, tables.GetKatanaDataById(id));
    }
    if (has("srk")) {
        return item(SHURIKENT, &tables.GetShurikenDataById(id));
    }
    if (has("gold")) {
        return {GOLD, id, reward.Num, fmt::format("{} Gold", reward.Num), "items/package3"};
    }
    if (has("bg")) {
        return item(BACKGROUND, tables.GetBackgroundDataById(id));
    }
    return {};
}

void MilestonePrize::Grant() const
{
    data::ProfileService& profile = G::ProfileService();
    switch (Type) {
    case KATANA:
        profile.AddKatana(Id);
        break;
    case MASK:
        profile.AddCharacter(Id);
        break;
    case SHURIKENT:
        profile.AddShuriken(Id);
        break;
    case GOLD:
        profile.AddCoin(Num);
        break;
    case BACKGROUND:
        profile.AddBackground(Id);
        break;
    case NONE:
        break;
    }
}

const char* MilestonePrize::CurrencyName() const
{
    // Indexed by the enum's value, so the order must match it: GOLD is 4 and gives "coins".
    constexpr std::array Names{"", "katana", "character", "shuriken", "coins", "background"};
    return Names[static_cast<std::size_t>(Type)];
}

} // namespace classic

/*
 * Answers what the player owns, wears and can upgrade, for three kinds of item through one
 * interface. The profile has separate methods for each kind, so a table of member pointers picks
 * the right ones by category. A Gear stores no state of its own beyond its category and a pointer
 * to its table row; each question is put to the profile afresh.
 */
#include "hub/items/Gear.h"

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"

namespace hub {

namespace {

using Profile = data::ProfileService;

struct Operations {
    const char* name;
    bool (Profile::*has)(std::string_view) const;
    bool (Profile::*add)(std::string_view);
    std::string (Profile::*currentId)() const;
    void (Profile::*equip)(std::string_view);
};

// Rows stand in the order of Category, whose value is the index: Mask is 2 and gets the character
// row. A new category needs a row at the same position, or at() throws.
const Operations& operationsOf(Category category)
{
    static constexpr std::array<Operations, 3> All{{
        {"shuriken", &Profile::HasShuriken, &Profile::AddShuriken, &Profile::CurrentShurikenId,
         &Profile::SetCurrentShuriken},
        {"katana", &Profile::HasKatana, &Profile::AddKatana, &Profile::CurrentKatanaId, &Profile::SetCurrentKatana},
        {"character", &Profile::HasCharacter, &Profile::AddCharacter, &Profile::CurrentCharacterId,
         &Profile::SetCurrentCharacter},
    }};
    return All.at(static_cast<std::size_t>(category));
}

std::vector<Gear> gearOf(Category category, const auto& items)
{
    std::vector<Gear> all;
    // Bound by reference, since Gear keeps the row's address. The rows must stay in place as long
    // as the Gear is used.
    for (const data::DojoItem& item : items) {
        all.emplace_back(category, item);
    }
    return all;
}

} // namespace

std::vector<Gear> Gear::Catalogue(Category category)
{
    const data::DataService& tables = G::DataService();
    if (category == Category::Shuriken) {
        return gearOf(category, tables.Shurikens());
    }
    return category == Category::Katana ? gearOf(category, tables.Katanas()) : gearOf(category, tables.Characters());
}

std::string Gear::KindName() const
{
    return operationsOf(_category).name;
}

bool Gear::IsOwned() const
{
    return _item->Price == 0 || std::invoke(operationsOf(_category).has, G::ProfileService(), _item->Id);
}

bool Gear::IsEquipped() const
{
    return IsOwned() && std::invoke(operationsOf(_category).currentId, G::ProfileService()) == _item->Id;
}

int Gear::Level() const
{
    // An owned item counts as level 1 at least, even where the profile holds 0 for it.
    return IsOwned() ? std::max(1, G::ProfileService().GetItemLevelRaw(_item->Id)) : 0;
}

bool Gear::IsUpgradable() const
{
    // The row's Level is the highest level to be reached: with 3, an upgrade is possible from 1
    // and 2 but not from 3.
    return _category == Category::Shuriken && _item->Level > 0;
}

bool Gear::CanUpgrade() const
{
    return IsUpgradable() && IsOwned() && Level() < _item->Level;
}

int Gear::UpgradePrice() const
{
    return data::DataService::GetUpgradeCost(_item, Level());
}

bool Gear::Add() const
{
    return std::invoke(operationsOf(_category).add, G::ProfileService(), _item->Id);
}

void Gear::Equip() const
{
    // A free item may not be in the profile yet, so it is listed before it becomes the current
    // one. A false result only means it was there already. Ownership is for the caller to check.
    Add();
    std::invoke(operationsOf(_category).equip, G::ProfileService(), _item->Id);
}

} // namespace hub

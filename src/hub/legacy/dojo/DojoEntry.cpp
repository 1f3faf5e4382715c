/*
 * Answers what the player may do with a catalogue item, by combining its table row with the
 * profile. An entry holds only a kind and a pointer to the row, so each question is put to the
 * profile anew and no answer goes stale after a purchase. Kinds that can be owned share one code
 * path through a set of profile functions chosen by kind. Power-ups have no such set and are ruled
 * out before it is looked up.
 */
#include "hub/legacy/dojo/DojoEntry.h"

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"

#include <algorithm>
#include <span>

namespace hub::legacy {

namespace {

using Profile = data::ProfileService;

// The profile's functions for one kind, called with std::invoke on the profile service. A new kind
// that can be owned needs its own case in ownershipOf.
struct Ownership {
    bool (Profile::*has)(std::string_view) const = nullptr;
    bool (Profile::*add)(std::string_view) = nullptr;
    std::string (Profile::*currentId)() const = nullptr;
    void (Profile::*equip)(std::string_view) = nullptr;
    // Ids that IsOffered turns down until the player owns them.
    std::span<const std::string_view> neverSold{};
};

/// Not for power-ups, which everyone has.
Ownership ownershipOf(DojoKind kind)
{
    namespace Hidden = C::GameConfig::Dojo::HidePriceItem;
    switch (kind) {
    case DojoKind::Katana:
        return {&Profile::HasKatana, &Profile::AddKatana, &Profile::CurrentKatanaId, &Profile::SetCurrentKatana,
                Hidden::KatanasIdHidden};
    case DojoKind::Shuriken:
        return {&Profile::HasShuriken, &Profile::AddShuriken, &Profile::CurrentShurikenId, &Profile::SetCurrentShuriken,
                Hidden::ShurikensIdHidden};
    case DojoKind::Character:
        return {&Profile::HasCharacter, &Profile::AddCharacter, &Profile::CurrentCharacterId,
                &Profile::SetCurrentCharacter, Hidden::CharactersIdHidden};
    // Takes in every remaining kind, so a power-up that got this far would be treated as a
    // background. Callers test for PowerUp first.
    default:
        return {&Profile::HasBackground, &Profile::AddBackground, &Profile::CurrentBackground,
                &Profile::SetCurrentBackground, Hidden::BackgroundIdHidden};
    }
}

std::vector<DojoEntry> entriesOf(DojoKind kind, const auto& items)
{
    std::vector<DojoEntry> entries;
    // The entry keeps the address of the row, so the loop must bind by reference, and the tables
    // must outlive the entries.
    for (const data::DojoItem& item : items) {
        entries.emplace_back(kind, item);
    }
    return entries;
}

} // namespace

const std::vector<DojoTab>& DojoTab::All()
{
    namespace Name = C::GameConfig::Dojo::ItemTabName;
    namespace Key = C::PlayerPrefKeys;
    // The rows must stay in the order of DojoKind, because Of uses the enum's value as an index:
    // Shuriken is 2 and finds the third row.
    static const std::vector<DojoTab> tabs{
        {DojoKind::Katana, Name::Katana, Key::KatanaTutorial, nullptr, "scr_dojo_katana", "scr_dojo_katana",
         "tt_equip_katana_"},
        {DojoKind::PowerUp, Name::PowerUp, Key::PowerUpTutorial, nullptr, "scr_dojo_power", "scr_dojo_powerup",
         "tt_upgrade_powerup_"},
        {DojoKind::Shuriken, Name::Shuriken, Key::SurikenTutorial, Key::FirstSurikentUnlocked, "scr_dojo_shuriken",
         "scr_dojo_suriken", "tt_equip_shuriken_"},
        {DojoKind::Character, Name::Character, Key::CharacterTutorial, Key::FirstCharaterUnlocked, "scr_dojo_character",
         "scr_dojo_character", "tt_equip_character_"},
        {DojoKind::Background, Name::Background, Key::BackgroundTutorial, Key::FirstBackgroundUnlocked,
         "scr_dojo_background", "scr_dojo_background", "tt_unlock_background_"},
    };
    return tabs;
}

const DojoTab& DojoTab::Of(DojoKind kind)
{
    return All().at(static_cast<std::size_t>(kind));
}

std::vector<DojoEntry> DojoEntry::Catalogue(DojoKind kind)
{
    const data::DataService& tables = G::DataService();
    switch (kind) {
    case DojoKind::Katana:
        return entriesOf(kind, tables.Katanas());
    case DojoKind::PowerUp:
        return entriesOf(kind, tables.PowerUps());
    case DojoKind::Shuriken:
        return entriesOf(kind, tables.Shurikens());
    case DojoKind::Character:
        return entriesOf(kind, tables.Characters());
    default:
        return entriesOf(kind, tables.Backgrounds());
    }
}

DojoEntry::State DojoEntry::ItemState() const
{
    if (isEquipped()) {
        return State::Selected;
    }
    // A free character can be equipped without being owned, and Equip then adds it. A free
    // background is Locked until it is owned.
    const bool isFreeCharacter = _kind == DojoKind::Character && _item->Price == 0;
    return IsOwned() || isFreeCharacter ? State::Selectable : State::Locked;
}

bool DojoEntry::IsOwned() const
{
    return _kind == DojoKind::PowerUp || std::invoke(ownershipOf(_kind).has, G::ProfileService(), _item->Id);
}

bool DojoEntry::isEquipped() const
{
    return _kind != DojoKind::PowerUp && std::invoke(ownershipOf(_kind).currentId, G::ProfileService()) == _item->Id;
}

bool DojoEntry::IsComingSoon() const
{
    return _item->Id == "comingsoon";
}

bool DojoEntry::IsOffered() const
{
    return _kind != DojoKind::PowerUp &&
           (IsOwned() || std::ranges::count(ownershipOf(_kind).neverSold, _item->Id) == 0);
}

bool DojoEntry::CanUpgrade() const
{
    const Profile& profile = G::ProfileService();
    if (_kind == DojoKind::Katana) {
        // A table level of zero or less means no upper limit. With a level of 10, a katana at 9
        // can still be upgraded and one at 10 cannot.
        return IsOwned() && (_item->Level <= 0 || profile.GetItemLevel(_item->Id) < _item->Level);
    }
    if (_kind != DojoKind::PowerUp) {
        return false;
    }
    // A saved profile may stand beyond the last rank.
    const auto& powerUp = static_cast<const data::PowerUp&>(*_item);
    // Ranks count from 1, hence the index rank - 1. Take three ranks with 3, 4 and 5 levels: rank
    // 2 can be upgraded at any level, rank 3 only below level 5, and a saved rank 4 fails both
    // tests before the list is read.
    const int rank = profile.GetCurrentRankPowerUp(powerUp.Id);
    return rank < powerUp.Rank ||
           (rank == powerUp.Rank && profile.GetCurrentLevelPowerUp(powerUp.Id) < powerUp.LevelEachRank.at(rank - 1));
}

int DojoEntry::UpgradePrice() const
{
    // Any kind but a katana is priced as a power-up, so ask only after CanUpgrade has returned
    // true.
    return _kind == DojoKind::Katana ? G::DataService().GetPriceUpgradeKatana(_item->Id)
                                     : G::DataService().GetPriceUpgradePowerUp(_item->Id);
}

bool DojoEntry::Add() const
{
    return _kind != DojoKind::PowerUp && std::invoke(ownershipOf(_kind).add, G::ProfileService(), _item->Id);
}

void DojoEntry::Equip() const
{
    if (_kind == DojoKind::PowerUp) {
        return;
    }
    // The item is listed as owned before it becomes the current one.
    if ((_kind == DojoKind::Character || _kind == DojoKind::Background) && _item->Price == 0 && !IsOwned()) {
        Add();
    }
    std::invoke(ownershipOf(_kind).equip, G::ProfileService(), _item->Id);
}

} // namespace hub::legacy

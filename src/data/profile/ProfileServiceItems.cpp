/*
 * Keeps the characters, shurikens, katanas and backgrounds the player owns, and which of each is
 * in use. The Add and Remove methods go through addItem() and removeItem(), which save only when
 * the list changes. Three of the setters go through equip(), which demands ownership and publishes
 * the change, while backgrounds have their own path. The getters for the current items look the
 * stored id up in the data tables, and two methods repair a selection that cannot be used.
 */
#include "data/profile/ProfileService.h"

#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/events/EventObsever.h"
#include "foundation/events/MessageBus.h"
#include "platform/Preferences.h"

#include <fmt/core.h>

namespace data {

namespace {

namespace Keys = C::PlayerPrefKeys;
using platform::Preferences;

// Gaining one of these basic items never makes a tutorial due. The katana is also the first choice
// when a replacement is needed.
constexpr std::string_view BasicCharacter = "chr001";
constexpr std::string_view BasicShuriken = "srk001";
constexpr std::string_view BasicKatana = "ktn001";
constexpr std::string_view BasicBackground = "bg000";
constexpr std::string_view Placeholder = "comingsoon";

bool contains(const std::vector<std::string>& ids, std::string_view id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// Whether getting the item is worth a tutorial.
bool isUnlock(std::string_view id, std::string_view basicId)
{
    return id != basicId && id != Placeholder;
}

// Accepts null, so the result of a lookup can be passed straight in.
bool hasSkin(const Katana* katana)
{
    return katana && !katana->SkinName.empty();
}

// Prefers the basic katana, then takes the first in the table with a skin. Null means that no
// katana has one.
const Katana* fallbackKatana()
{
    if (const Katana* basic = G::DataService().GetKatanaDataById(BasicKatana); hasSkin(basic)) {
        return basic;
    }
    for (const Katana& katana : G::DataService().Katanas()) {
        if (hasSkin(&katana)) {
            return &katana;
        }
    }
    return nullptr;
}

} // namespace

bool ProfileService::HasCharacter(std::string_view id) const
{
    return contains(_profile.Characters, id);
}

bool ProfileService::HasShuriken(std::string_view id) const
{
    return contains(_profile.Shurikens, id);
}

bool ProfileService::HasKatana(std::string_view id) const
{
    return contains(_profile.Katanas, id);
}

bool ProfileService::HasBackground(std::string_view id) const
{
    return contains(_profile.Backgrounds, id);
}

bool ProfileService::AddCharacter(std::string_view id)
{
    const bool added = addItem(_profile.Characters, id);
    // The order of the tests matters: markTutorialDue() runs only for a newly added item that is
    // neither basic nor the placeholder. The id is recorded only if that call returns true, so a
    // repeated add cannot replace it.
    if (added && isUnlock(id, BasicCharacter) && markTutorialDue(Keys::CharacterTutorial)) {
        Preferences::SetString(Keys::FirstCharaterUnlocked, id);
    }
    return added;
}

bool ProfileService::AddShuriken(std::string_view id)
{
    const bool added = addItem(_profile.Shurikens, id);
    if (added && isUnlock(id, BasicShuriken) && markTutorialDue(Keys::SurikenTutorial)) {
        Preferences::SetString(Keys::FirstSurikentUnlocked, id);
    }
    return added;
}

// Katanas have no tutorial, so nothing is recorded beyond ownership.
bool ProfileService::AddKatana(std::string_view id)
{
    return addItem(_profile.Katanas, id);
}

bool ProfileService::AddBackground(std::string_view id)
{
    const bool added = addItem(_profile.Backgrounds, id);
    if (added && isUnlock(id, BasicBackground) && markTutorialDue(Keys::BackgroundTutorial)) {
        Preferences::SetString(Keys::FirstBackgroundUnlocked, id);
    }
    return added;
}

bool ProfileService::RemoveCharacter(std::string_view id)
{
    return removeItem(_profile.Characters, id);
}

bool ProfileService::RemoveKanata(std::string_view id)
{
    return removeItem(_profile.Katanas, id);
}

void ProfileService::SetCurrentCharacter(std::string_view id)
{
    equip(_profile.Characters, _profile.CurrentCharacter, id);
}

void ProfileService::SetCurrentShuriken(std::string_view id)
{
    equip(_profile.Shurikens, _profile.CurrentShuriken, id);
}

void ProfileService::SetCurrentKatana(std::string_view id)
{
    equip(_profile.Katanas, _profile.CurrentKatana, id);
}

void ProfileService::SetCurrentBackground(std::string_view id)
{
    // An id the player does not own is ignored here, whereas equip() throws for the other kinds of
    // item.
    if (HasBackground(id)) {
        // The choice is stored before the broadcast, so a listener that reads the profile finds
        // the new background.
        _profile.ChosenBackground = std::string(id);
        foundation::EventObsever::BroadcastEvent<foundation::GameEvent::GE_CHANGE_BACKGROUND>();
        save();
    }
}

// Not const, because an id missing from the table is replaced in the profile by the first
// character there. Null is returned only when the table is empty.
const Character* ProfileService::GetCurrentCharacter()
{
    const std::vector<Character>& catalogue = G::DataService().Characters();
    if (const auto found = std::ranges::find(catalogue, CurrentCharacterId(), &Character::Id);
        found != catalogue.end()) {
        return &*found;
    }
    if (catalogue.empty()) {
        return nullptr;
    }
    // Writes the slot directly, so there is no ownership check and no EquipChange message, unlike
    // SetCurrentCharacter().
    _profile.CurrentCharacter = catalogue.front().Id;
    save();
    return &catalogue.front();
}

const Shuriken& ProfileService::GetCurrentShuriken() const
{
    return G::DataService().GetShurikenDataById(CurrentShurikenId());
}

const Katana* ProfileService::GetCurrentKatana() const
{
    return G::DataService().GetKatanaDataById(CurrentKatanaId());
}

const Background* ProfileService::GetCurrentBackground() const
{
    return G::DataService().GetBackgroundDataById(CurrentBackground());
}

void ProfileService::EnsureKatanaEquipped()
{
    // Covers both a katana that is not found and one found without a skin.
    if (hasSkin(GetCurrentKatana())) {
        return;
    }
    if (const Katana* katana = fallbackKatana()) {
        // Ownership has to come first, because equip() throws for an id that is not in the list.
        // If the katana is already owned, the add changes nothing.
        AddKatana(katana->Id);
        SetCurrentKatana(katana->Id);
    }
}

// Keeps ids unique: a duplicate returns false, with no save. The callers rely on that result to
// tell a new item from an old one.
bool ProfileService::addItem(std::vector<std::string>& owned, std::string_view id)
{
    if (contains(owned, id)) {
        return false;
    }
    owned.emplace_back(id);
    save();
    return true;
}

bool ProfileService::removeItem(std::vector<std::string>& owned, std::string_view id)
{
    const auto found = std::ranges::find(owned, id);
    if (found == owned.end()) {
        return false;
    }
    owned.erase(found);
    save();
    return true;
}

// Throws before anything changes if the id is not owned, so a failed call leaves the slot as it
// was.
void ProfileService::equip(const std::vector<std::string>& owned, std::optional<std::string>& slot, std::string_view id)
{
    if (!contains(owned, id)) {
        throw engine::InvalidOperation(fmt::format("\"{}\" cannot be equipped: the player does not own it", id));
    }
    slot = std::string(id);
    save();
    // Published last, so that a subscriber asking for the current item gets the new one.
    G::MessageBus().Publish({.Topic = foundation::Topic::EquipChange, .Origin = this});
}

} // namespace data

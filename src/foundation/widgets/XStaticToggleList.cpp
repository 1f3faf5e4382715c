/*
 * Manages a row of tabs whose locks depend on saved tutorial flags. Init sets each tab's lock,
 * icon and score, subscribes to the unlocked tabs and may select one. After that, a tab's change
 * event leads through onChange to toggleOn, which compares the tab with _currentOn and raises
 * OnToggleTouch when it differs. OnHidden drops the subscriptions, so changes go unreported until
 * Init runs again.
 */
#include "foundation/widgets/XStaticToggleList.h"

#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/widgets/XToggle.h"
#include "platform/Preferences.h"

#include <fmt/core.h>

namespace foundation {

namespace {

namespace Tab = C::GameConfig::Dojo::ItemTabName;
namespace Key = C::PlayerPrefKeys;

// Ties a tab to the preference that unlocks it and to the score its toggle displays.
struct TabLock {
    std::string_view tab;
    std::string_view tutorialKey;
    int score = 0;
};

namespace Score = C::GameConfig::ScoreToUnlockDojo;

constexpr TabLock TabLocks[] = {
    {Tab::Katana, Key::KatanaTutorial, Score::Katana},
    {Tab::Shuriken, Key::SurikenTutorial, Score::Shuriken},
    {Tab::Character, Key::CharacterTutorial, Score::Character},
    {Tab::PowerUp, Key::PowerUpTutorial, Score::PowerUp},
    {Tab::Background, Key::BackgroundTutorial, Score::Background},
};

// Returns null for a tab without an entry; the callers treat such a tab as unlocked, with score 0.
const TabLock* lockOf(std::string_view tab)
{
    const auto* found = std::ranges::find(TabLocks, tab, &TabLock::tab);
    return found == std::end(TabLocks) ? nullptr : found;
}

} // namespace

// The toggles and icons are not owned and are used without a null test, so each must be set and
// stay alive while the list is in use.
XStaticToggleList::XStaticToggleList(std::vector<ToggleData> toggles, std::vector<engine::Object*> iconLocks)
    : _toggles(std::move(toggles)), _iconLocks(std::move(iconLocks))
{
}

void XStaticToggleList::Init(std::string_view toggleSelectedName)
{
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        const auto& [toggle, name] = _toggles[i];
        const bool locked = lockToogleItem(name);
        // Throws std::out_of_range when there are fewer icons than tabs.
        _iconLocks.at(i)->SetActive(locked);
        toggle->SetIsLock(locked);
        toggle->ScoreToUnlock(scoreToUnlock(name));
        if (!locked) {
            toggle->OnChange.Subscribe(this, &XStaticToggleList::onChange);
        }
        toggle->HideInfoBeforeShow();
    }
    if (!toggleSelectedName.empty()) {
        setCurrentToggle(*findToggleDataByName(toggleSelectedName).Toggle);
    }
}

void XStaticToggleList::OnHidden()
{
    for (const ToggleData& entry : _toggles) {
        // Clears all OnChange listeners of the toggle, including those that other code has added.
        entry.Toggle->RemoveAllListeners();
    }
}

void XStaticToggleList::ActiveTutorial(std::string_view toggleSelectedName)
{
    // Comes first so that an unknown name throws before any tab is frozen.
    setCurrentToggle(*findToggleDataByName(toggleSelectedName).Toggle);
    ActiveAllToggle(false);
    OnHidden();
}

void XStaticToggleList::ActiveAllToggle(bool isActive)
{
    for (const ToggleData& entry : _toggles) {
        entry.Toggle->Active(isActive);
    }
}

engine::Object& XStaticToggleList::GetToggleByName(std::string_view name) const
{
    const auto found = std::ranges::find(_toggles, name, &ToggleData::Name);
    // The fallback needs at least one tab; with an empty list, at(0) throws.
    return (found == _toggles.end() ? _toggles.at(0) : *found).Toggle->GetObject();
}

bool XStaticToggleList::lockToogleItem(std::string_view name)
{
    const TabLock* lock = lockOf(name);
    // A stored value of 0 means locked, and any other value unlocks the tab.
    return lock && platform::Preferences::GetInt(lock->tutorialKey) == 0;
}

int XStaticToggleList::scoreToUnlock(std::string_view name)
{
    const TabLock* lock = lockOf(name);
    return lock ? lock->score : 0;
}

const XStaticToggleList::ToggleData& XStaticToggleList::findToggleDataByName(std::string_view name) const
{
    const auto found = std::ranges::find(_toggles, name, &ToggleData::Name);
    if (found == _toggles.end()) {
        throw engine::InvalidOperation(fmt::format("There is no tab '{}'", name));
    }
    return *found;
}

// Expects a toggle from _toggles, since every other one in the list is switched off.
void XStaticToggleList::setCurrentToggle(XToggle& toggle)
{
    _currentOn = &toggle;
    toggle.SetIsOn(true);
    for (const ToggleData& entry : _toggles) {
        if (entry.Toggle != &toggle) {
            entry.Toggle->SetIsOn(false);
        }
    }
}

void XStaticToggleList::onChange()
{
    // The handler is not told which tab changed, so it looks for those that are on.
    for (const ToggleData& entry : _toggles) {
        if (entry.Toggle->IsOn()) {
            toggleOn(entry);
        }
    }
}

void XStaticToggleList::toggleOn(const ToggleData& entry)
{
    // Records the tab and compares it with the previous one in a single step, so repeated events
    // for the current tab, such as the two from XToggle::SetIsOn, are not reported again.
    if (std::exchange(_currentOn, entry.Toggle) != entry.Toggle) {
        OnToggleTouch.Raise(entry);
    }
}

} // namespace foundation

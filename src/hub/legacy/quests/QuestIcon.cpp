/*
 * Drives the animated badge on the quest button. The type comes either from dueType, when Init
 * works it out from the preferences, quest service and profile, or from a GE_UPDATE_ICON event.
 * updateIcon turns the type into an animation and remembers it, so that a repeated type does not
 * restart the animation. RegisterEvent and UnregisterEvent belong in pairs.
 */
#include "hub/legacy/quests/QuestIcon.h"

#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "engine/animation/Rig.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/events/EventObsever.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace hub::legacy {

using foundation::EventObsever;
using foundation::GameEvent;
using platform::Preferences;

namespace {

constexpr int QuestsUnlocked = 2;

struct Badge {
    std::string_view type;
    std::string_view animation;
};

// The types must be spelled here as dueType and the events spell them; one that is not listed,
// such as "no", hides the badge.
constexpr std::array Badges{Badge{"gift", "coinavailable"}, Badge{"wait", "countdown"},
                            Badge{"questavailabe", "questavailabe"}, Badge{"lock", "lockfeature_lock"},
                            Badge{"unlock", "lockfeature_unlock"}};

// The first match wins: with a new untouched quest and a claimed one, the new quest's badge is
// shown rather than the wait.
std::string dueType()
{
    using ActiveQuest = data::ProfileData::QuestProgressData;
    if (Preferences::GetInt(C::PlayerPrefKeys::QuestTutorial) != QuestsUnlocked) {
        return "lock";
    }
    if (G::QuestService().HaveQuestReadyClaimed()) {
        return "gift";
    }
    const std::vector<ActiveQuest>& quests = G::ProfileService().ListProgressQuest();
    const auto isUntouched = [](const ActiveQuest& quest) { return !quest.HaveClaimed && quest.ProgressScore == 0; };
    if (Preferences::GetInt(C::PlayerPrefKeys::NewQuest) == 1 && std::ranges::any_of(quests, isUntouched)) {
        return "questavailabe";
    }
    return std::ranges::any_of(quests, &ActiveQuest::HaveClaimed) ? "wait" : "no";
}

} // namespace

QuestIcon& QuestIcon::Build(kit::Parent parent, const kit::Place& place)
{
    auto& box = kit::Box(parent, place.Or("QuestIcon", {100, 100}));
    return box.Add<QuestIcon>(widgets::Figure(box, RigName, "").Rig());
}

void QuestIcon::Init()
{
    updateIcon(dueType());
}

void QuestIcon::RegisterEvent()
{
    EventObsever::RegisterEvent<GameEvent::GE_UPDATE_ICON>(this, &QuestIcon::updateIcon);
}

void QuestIcon::UnregisterEvent()
{
    EventObsever::UnregisterEvent<GameEvent::GE_UPDATE_ICON>(this);
}

void QuestIcon::PlayAnimUnlockQuest()
{
    // Leaves _currentType alone: after this, updateIcon still ignores the type it showed last, and
    // the unlock animation plays on until another type arrives.
    _badge.Play("lockfeature_unlock", engine::Loop::Yes);
}

void QuestIcon::updateIcon(const std::string& type)
{
    if (type.empty() || type == _currentType) {
        return;
    }
    const auto badge = std::ranges::find(Badges, type, &Badge::type);
    _badge.GetObject().SetActive(badge != Badges.end());
    if (badge != Badges.end()) {
        _badge.Play(badge->animation, engine::Loop::Yes);
    }
    _currentType = type;
}

} // namespace hub::legacy

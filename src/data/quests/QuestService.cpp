/*
 * Creates the quest service, loads its catalogues and answers lookups by id. Init gathers all
 * three catalogues into one list, has the profile's quests checked against it, and then resumes
 * the countdowns or hands out the first quests. The lookups find nothing until that list is
 * filled.
 */
#include "data/quests/QuestService.h"

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "data/tables/TableFile.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "platform/Preferences.h"

namespace data {

namespace {
constexpr int TutorialDone = 2;
}

QuestService& QuestService::CreateIns()
{
    engine::Object& object = engine::Object::Create("QuestService");
    object.KeepAcrossLoads();
    return object.Add<QuestService>();
}

engine::Task<> QuestService::Init()
{
    namespace Paths = C::ResourcePaths;
    static constexpr std::array Catalogues{Paths::QuestEasy, Paths::QuestMedium, Paths::QuestHard};
    for (const char* path : Catalogues) {
        // Gives up a frame before each catalogue, so that the reading is not all done in one.
        co_await engine::NextFrame();
        std::ranges::move(TableFile::ReadRows<QuestData>(path), std::back_inserter(_allQuestInGame));
    }

    ProfileService& profile = G::ProfileService();
    // Must come after all catalogues are read: with a partial list, valid quests would count as
    // unknown and be dropped or replaced.
    profile.KeepKnownQuests([this](std::string_view id) { return GetQuestDataByID(id) != nullptr; },
                            [this](QuestTier tier) { return drawSuccessor(tier); });
    if (!profile.StartupQuestPool() && profile.ChosenQuest() == 0) {
        profile.CreateStartupQuestPackage(G::DataService().StartupQuestPackage());
    }
    // Looked at only after the check above, which can empty the list. With no active quest and the
    // tutorial not done, nothing is handed out yet.
    if (!profile.ListProgressQuest().empty()) {
        CountdownQuest();
    } else if (platform::Preferences::GetInt(C::PlayerPrefKeys::QuestTutorial) == TutorialDone) {
        InstanceFirstQuestList();
    }
}

const QuestData* QuestService::GetQuestDataByID(std::string_view id) const
{
    return GetQuestDataInListByID(id, _allQuestInGame);
}

// The first match wins if an id occurs twice. The result points into the list passed in, so it is
// valid only while that list lives and is not changed.
const QuestData* QuestService::GetQuestDataInListByID(std::string_view id, const std::vector<QuestData>& listQuest)
{
    const auto found = std::ranges::find(listQuest, id, &QuestData::ID);
    return found == listQuest.end() ? nullptr : &*found;
}

// False also for an unknown id, so it does not prove that the quest is of another type.
bool QuestService::IsOneGameMode(std::string_view id) const
{
    const QuestData* quest = GetQuestDataByID(id);
    return quest && quest->QuestType == QuestType::OneGame;
}

bool QuestService::IsSurviveQuest(std::string_view id) const
{
    const QuestData* quest = GetQuestDataByID(id);
    return quest && quest->ActionType == ActionType::Survive;
}

} // namespace data

/*
 * Keeps a countdown item for each survive quest and passes the items' updates on to the quest
 * service. Init replaces the whole set, while CheckResetCountDownQuest starts the items of one
 * condition anew when that condition is met in the run.
 */
#include "classic/run/SurviveQuestController.h"

#include "classic/run/SurviveTimeItem.h"
#include "data/profile/ProfileService.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"

#include <algorithm>

namespace classic {

void SurviveQuestController::Init(const std::vector<data::SurviveQuestTime>& quests)
{
    RemoveAllItems();
    for (const data::SurviveQuestTime& quest : quests) {
        SurviveTimeItem& item = SurviveTimeItem::Build(GetObject());
        item.Init(quest.ID, quest.Seconds);
        item.OnUpdate.Subscribe(this, &SurviveQuestController::onUpdate);
        _items.push_back(&item);
    }
}

void SurviveQuestController::RemoveAllItems()
{
    // The list holds plain pointers, so it is emptied before the items are destroyed.
    for (SurviveTimeItem* item : std::exchange(_items, {})) {
        item->GetObject().Destroy();
    }
}

void SurviveQuestController::CheckResetCountDownQuest(data::ConditionType condition)
{
    data::QuestService& quests = G::QuestService();
    for (const std::string& id : quests.GetQuestSurviveInProfileByConditionType(condition)) {
        const auto item = std::ranges::find(_items, id, &SurviveTimeItem::QuestID);
        const data::QuestData* quest = quests.GetQuestDataByID(id);
        const auto level = static_cast<std::size_t>(G::ProfileService().GetLevelQuestByID(id));
        // The level picks the target time: with three targets, level 3 is past the end and the
        // quest is left alone. A negative level becomes a huge number in the cast and is refused
        // too.
        if (item != _items.end() && quest && level < quest->TargetScore.size()) {
            (*item)->Init(id, quest->TargetScore[level]);
            quests.ResetProgressQuestOneGameByID(id);
        }
    }
}

void SurviveQuestController::onUpdate(const std::string& questID)
{
    data::QuestService& quests = G::QuestService();
    // Each update counts as 1; an unknown id is ignored.
    if (const data::QuestData* quest = quests.GetQuestDataByID(questID)) {
        quests.TrackingQuestProgress(questID, quest->ActionType, quest->TargetType, quest->HaveCondition,
                                     quest->ConditionType, 1);
    }
}

} // namespace classic

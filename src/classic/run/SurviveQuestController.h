#pragma once

#include "data/quests/QuestService.h"
#include "engine/scene/Component.h"

namespace classic {

class SurviveTimeItem;

/// Shows a countdown for each quest that asks the player to last a while without doing something. It reports their
/// seconds, and starts a countdown over when that thing is done. Its object is the column that holds the rows.
class SurviveQuestController final : public engine::Component {
public:
    void Init(const std::vector<data::SurviveQuestTime>& quests);
    void RemoveAllItems();
    /// The player has just done that.
    void CheckResetCountDownQuest(data::ConditionType condition);

private:
    void onUpdate(const std::string& questID);

    std::vector<SurviveTimeItem*> _items;
};

} // namespace classic

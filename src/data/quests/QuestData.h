#pragma once

#include "data/quests/ActionType.h"
#include "data/quests/ConditionType.h"
#include "data/quests/QuestType.h"
#include "data/quests/TargetType.h"

#include <string>
#include <vector>

namespace data {

class JsonValue;

/// One quest of a catalogue. Its lists hold one entry for each quest level.
struct QuestData {
    QuestData() = default;
    explicit QuestData(const JsonValue& json);

    /// The description with the target filled in.
    std::string Describe(int target) const { return Describe(target, target); }
    /// The description of a quest under way: "{0}" is what is done, "{1}" the target.
    std::string Describe(int progress, int target) const;

    /// Contains the name of its tier.
    std::string ID;
    /// "{0}" stands for the progress and "{1}" for the target, or both for the target when there is no progress to
    /// show.
    std::string Description;
    data::QuestType QuestType = data::QuestType::OneGame;
    data::ActionType ActionType = data::ActionType::Destroy;
    data::TargetType TargetType = data::TargetType::DangerEnemy;
    bool HaveCondition = false;
    data::ConditionType ConditionType = data::ConditionType::None;
    std::vector<int> TargetScore;
    std::vector<int> Prize;
    std::vector<int> Stamina;
};

} // namespace data

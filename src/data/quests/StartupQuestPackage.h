#pragma once

#include <string>
#include <vector>

namespace data {

class JsonValue;

/// The ids of a new player's first quests, taken from the front of each tier's list.
struct StartupQuestPackage {
    StartupQuestPackage() = default;
    explicit StartupQuestPackage(const JsonValue& json);

    std::vector<std::string> QuestEasy;
    std::vector<std::string> QuestMedium;
    std::vector<std::string> QuestHard;
};

} // namespace data

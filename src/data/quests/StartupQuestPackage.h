#pragma once

#include <string>
#include <vector>

namespace engine {
class JsonMembers;
}

namespace data {

class JsonValue;

/// The ids of a new player's first quests, taken from the front of each tier's list.
struct StartupQuestPackage {
    StartupQuestPackage() = default;
    explicit StartupQuestPackage(const JsonValue& json);

    /// As the profile stores it; the table spells the members differently.
    void Members(engine::JsonMembers& json);

    std::vector<std::string> QuestEasy;
    std::vector<std::string> QuestMedium;
    std::vector<std::string> QuestHard;
};

} // namespace data

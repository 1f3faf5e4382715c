#include "data/quests/StartupQuestPackage.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

StartupQuestPackage::StartupQuestPackage(const JsonValue& json)
{
    QuestEasy = ListOrEmpty<std::string>(json, "quest_easy");
    QuestMedium = ListOrEmpty<std::string>(json, "quest_medium");
    QuestHard = ListOrEmpty<std::string>(json, "quest_hard");
}

} // namespace data

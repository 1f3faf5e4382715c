/*
 * Fills the three lists from the table's JSON and exchanges them with the profile under separate
 * keys, so a key renamed for one source must not be changed for the other.
 */
#include "data/quests/StartupQuestPackage.h"

#include "data/json/JsonObjectExtensions.h"
#include "engine/core/JsonRecord.h"

namespace data {

using namespace JsonObjectExtensions;

StartupQuestPackage::StartupQuestPackage(const JsonValue& json)
{
    QuestEasy = ListOrEmpty<std::string>(json, "quest_easy");
    QuestMedium = ListOrEmpty<std::string>(json, "quest_medium");
    QuestHard = ListOrEmpty<std::string>(json, "quest_hard");
}

void StartupQuestPackage::Members(engine::JsonMembers& json)
{
    json("QuestEasy", QuestEasy);
    json("QuestMedium", QuestMedium);
    json("QuestHard", QuestHard);
}

} // namespace data

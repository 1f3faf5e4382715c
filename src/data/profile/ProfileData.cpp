#include "data/profile/ProfileData.h"

#include "data/profile/UpgradeFields.h"

namespace data {

void ProfileData::QuestProgressData::UpdateNewQuest(std::string newID, int level)
{
    ID = std::move(newID);
    ProgressScore = 0;
    HaveClaimed = false;
    NumberGameToCompleteQuest = 0;
    LevelQuest = level;
    StartQuestTime = engine::DateTime::Now();
}

bool ProfileData::Migrate()
{
    if (SchemaVersion >= CURRENT_SCHEMA_VERSION) {
        return false;
    }
    // The versions up to 3 only added lists, and reading makes a list that is absent or null empty.
    for (const LegacyKatanaFields& katana : AllLegacyKatanaFields) {
        if (const int level = KatanaSystemData.*katana.level; level > 1) {
            ItemLevels.try_emplace(std::string(katana.id), level);
        }
    }
    SchemaVersion = CURRENT_SCHEMA_VERSION;
    return true;
}

} // namespace data

/*
 * Applies chapter skills to the test and lists them on the config's panel. A pick or a reset
 * changes the run's stats in _skills, after which the gun's fire rate is worked out again and the
 * texts are rebuilt. Shurikens need no such step, because createBall reads the stats for each one
 * it makes.
 */
#include "devtools/enemies/EnemyTestController.h"

#include "chapter/LevelData.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/draft/SkillPool.h"

// The chapter skills that the enemy test adds to its shurikens, and the lists of them on its panel.

namespace devtools {

void EnemyTestController::addSelectedSkill(int times)
{
    const auto& skills = chapter::LevelData::Skills().Skills;
    if (skills.empty()) {
        return;
    }
    // The index is brought into range instead of refused: with 12 skills, -3 picks 0 and 99 picks
    // 11. The max with 0 must come before the cast, as a negative number would turn into a huge
    // unsigned one and select the last skill. The early return above keeps size() - 1 from
    // wrapping.
    const chapter::SkillDef& def = skills.at(
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(_cfg.SkillIndex, 0)), 0, skills.size() - 1));
    _skills.Pick(def, times);
    applyStatsToGun();
    refreshSkillTexts();
    log(fmt::format("skill + {} (Lv {})", def.Name, _skills.TimesPicked(def)));
}

void EnemyTestController::resetSkills()
{
    _skills.Build();
    applyStatsToGun();
    refreshSkillTexts();
    log("skills reset");
}

// Also called by pushStatus, so the lists are rebuilt at each status refresh. The number before a
// name is the value to enter as SkillIndex.
void EnemyTestController::refreshSkillTexts()
{
    const auto& skills = chapter::LevelData::Skills().Skills;
    if (skills.empty()) {
        _cfg.AvailableSkills = "(skills not loaded)\n";
        _cfg.LearnedSkills.clear();
        return;
    }
    _cfg.AvailableSkills.clear();
    for (std::size_t index = 0; index < skills.size(); ++index) {
        _cfg.AvailableSkills += fmt::format("{}: {}\n", index, skills[index].Name);
    }
    // Without a pool there are no picks to count, so the list of available skills is still shown
    // and the learned one says none.
    if (!_skills.Pool()) {
        _cfg.LearnedSkills = "(none)\n";
        return;
    }
    std::string lines;
    int learned = 0;
    for (const chapter::SkillDef& def : skills) {
        if (const int times = _skills.TimesPicked(def); times > 0) {
            ++learned;
            lines += fmt::format("• {}  Lv {}/{}\n", def.Name, times, def.MaxPicks);
        }
    }
    _cfg.LearnedSkills = fmt::format("learned: {}\n{}", learned,
                                     learned > 0 ? lines : "(none — set SkillIndex, tick TriggerAddSkill)\n");
}

} // namespace devtools

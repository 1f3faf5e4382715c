#pragma once

#include <string>

namespace player {
class PowerUpStats;
}

namespace chapter {

class RunStats;
struct SkillDef;

/// Applies the skills that only change a number. Those with behaviour are left to the `SkillRuntime`.
class SkillSystem {
public:
    SkillSystem(RunStats& stats, player::PowerUpStats& powerUps) : _stats(stats), _powerUps(powerUps) {}

    /// Gives a line for the log that says what was done.
    std::string Apply(const SkillDef& def);

private:
    std::string applyAttribute(const SkillDef& def);
    std::string applyPowerUp(const SkillDef& def);

    RunStats& _stats;
    player::PowerUpStats& _powerUps;
};

} // namespace chapter

#pragma once

namespace chapter {

class SkillEffectRegistry;

/// The list of the game's skill effects.
class SkillEffectInstaller {
public:
    static void Seed(SkillEffectRegistry& registry);
};

} // namespace chapter

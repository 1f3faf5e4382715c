#pragma once

#include "foundation/pools/Template.h"

#include <string>
#include <vector>

namespace chapter {

/// The visuals of the skill effects, by the keys that the effects ask for.
struct SkillVfxConfig {
    struct VfxEntry {
        std::string SkillIdOrKey;
        foundation::Template Prefab;
        /// For both, 0 or less means 1.
        float Scale = 1.0f;
        /// How long a one-shot visual stays, in seconds.
        float Duration = 1.0f;
    };

    std::vector<VfxEntry> Entries;
};

/// The game's own table. It also has the pictures rasterised ahead of play.
SkillVfxConfig ShippedSkillVfx();

} // namespace chapter

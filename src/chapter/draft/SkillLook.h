#pragma once

#include "chapter/draft/SkillDef.h"
#include "kit/Theme.h"

namespace chapter {

/// How a skill shows on every screen: its picture, and the colours of its rarity.
struct SkillLook {
    /// Empty when the skill has none.
    engine::Picture icon;
    kit::Tone frame = kit::Jade;
    /// For the rarity's name and the glow.
    engine::Color light = engine::White;

    static SkillLook Of(const SkillDef& def);
};

} // namespace chapter

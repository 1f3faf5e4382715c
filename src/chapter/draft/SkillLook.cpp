/*
 * Derives a skill's picture and colours from its definition, so that screens showing the same
 * skill agree.
 */
#include "chapter/draft/SkillLook.h"

#include <array>

namespace chapter {

using engine::Color;

SkillLook SkillLook::Of(const SkillDef& def)
{
    // Both arrays are indexed by `SkillRarity`, so a new rarity needs an entry in each, or `at`
    // throws.
    constexpr std::array Frames{kit::Jade, kit::Blue, kit::Purple, kit::Orange};
    constexpr std::array Lights{Color::Hex(0x8ff0c4), Color::Hex(0x8fdcff), Color::Hex(0xdcaaff), kit::color::Gold};
    const auto rarity = static_cast<size_t>(def.Rarity());
    return {.icon = def.IconPath.empty() ? engine::Picture() : engine::Picture::Find(def.IconPath),
            .frame = Frames.at(rarity),
            .light = Lights.at(rarity)};
}

} // namespace chapter

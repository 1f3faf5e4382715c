/*
 * Builds a square tile with an icon on it, and shows a skill by swapping both pictures for those
 * of its `SkillLook`.
 */
#include "chapter/screens/TarnelSkillSlot.h"

#include "chapter/draft/SkillLook.h"
#include "kit/Kit.h"

namespace chapter {

TarnelSkillSlot& TarnelSkillSlot::Build(kit::Parent parent, std::string_view name)
{
    auto& tile = kit::Card(parent, kit::Jade, {.name = name, .size = {Size, Size}});
    // The icon starts without a picture until `Show`, at 132 * 0.76 = 100.32 units.
    return tile.GetObject().Add<TarnelSkillSlot>(tile, kit::Icon(tile, "", Size * 0.76f));
}

void TarnelSkillSlot::Show(const SkillDef& skill)
{
    const SkillLook look = SkillLook::Of(skill);
    _tile.SetPicture(kit::CardPicture(look.frame));
    _icon.SetPicture(look.icon);
}

} // namespace chapter

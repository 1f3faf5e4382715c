#include "chapter/screens/TarnelSkillSlot.h"

#include "chapter/draft/SkillDef.h"
#include "kit/Kit.h"

namespace chapter {

namespace {
constexpr std::array RarityTones{kit::Jade, kit::Blue, kit::Purple, kit::Orange};
}

TarnelSkillSlot& TarnelSkillSlot::Build(kit::Parent parent, std::string_view name)
{
    auto& tile = kit::Card(parent, kit::Jade, {.name = name, .size = {Size, Size}});
    return tile.GetObject().Add<TarnelSkillSlot>(tile, kit::Icon(tile, "", Size * 0.76f));
}

void TarnelSkillSlot::Show(const SkillDef& skill)
{
    _tile.SetPicture(kit::CardPicture(RarityTones.at(static_cast<size_t>(skill.Rarity()))));
    _icon.SetPicture(engine::Picture::Find(skill.IconPath));
}

} // namespace chapter

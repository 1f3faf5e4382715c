#pragma once

#include "kit/Place.h"

namespace engine::ui {
class Image;
}

namespace chapter {

struct SkillDef;

/// A skill's icon on a tile in the colour of its rarity.
class TarnelSkillSlot final : public engine::Component {
public:
    static constexpr float Size = 132.0f;

    static TarnelSkillSlot& Build(kit::Parent parent, std::string_view name = "Slot");

    TarnelSkillSlot(engine::ui::Image& tile, engine::ui::Image& icon) : _tile(tile), _icon(icon) {}

    void Show(const SkillDef& skill);

private:
    engine::ui::Image& _tile;
    engine::ui::Image& _icon;
};

} // namespace chapter

#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"
#include "kit/Plate.h"

namespace hub {

class Gear;

/// One item's cell, in the loadout row or the grid. What is not owned yet is grey and shows its price.
class TarnelItemSlot final : public engine::Component {
public:
    static constexpr float Size = 232.0f;

    static TarnelItemSlot& Build(kit::Parent parent);

    struct Options {
        engine::ui::Image& card;
        engine::ui::Image& icon;
        engine::Object& equippedCheck;
        engine::ui::Text& price;
    };

    explicit TarnelItemSlot(Options parts) : _parts(parts) {}

    /// Null leaves the cell empty.
    void Setup(const Gear* gear, bool equipped);

private:
    Options _parts;
};

} // namespace hub

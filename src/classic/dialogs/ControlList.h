#pragma once

#include "data/profile/JoystickType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <span>

namespace classic {

/// A row for each of some aiming styles. Touching one ticks it and stores it in the profile at once.
class ControlList final : public engine::Component {
public:
    /// Builds the rows in its own object, which is a column.
    explicit ControlList(std::span<const data::JoystickType> styles);

    /// The player has touched a row.
    engine::Event<> OnChosen;

    /// A style without a row leaves all unticked.
    void Choose(data::JoystickType style);

    static std::string_view PictureOf(data::JoystickType style);
    /// The analytics button for a style. The first three have another prefix in each dialog.
    static std::string ButtonName(data::JoystickType style, std::string_view prefix);

private:
    struct UIController {
        data::JoystickType style;
        engine::Object& TxtSelect;
        engine::Object& ImgTick;
    };

    std::vector<UIController> _rows;
};

} // namespace classic

#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "kit/Place.h"

namespace kit {

/// A switch at rest, for whoever animates it: on, the track shows `on` and the thumb is `travel` right of the middle.
struct SwitchParts {
    engine::ui::Toggle& toggle;
    engine::ui::Image& track;
    engine::ui::RectTransform& thumb;
    engine::Picture on;
    engine::Picture off;
};

/// The track is 240 by 104, and the thumb rests `travel` from its middle.
SwitchParts Switch(Parent parent, float travel, const Place& place = {});

struct FieldParts {
    engine::ui::TextField& field;
    engine::ui::Image& background;
    engine::ui::Text& placeholder;
};

/// A white box to type in, as wide as its parent and tall enough for that many lines.
FieldParts TextField(Parent parent, std::string_view placeholder, int lines = 1, const Place& place = {});

} // namespace kit

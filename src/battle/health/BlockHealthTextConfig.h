#pragma once

#include "engine/render/TextStyle.h"

namespace battle {

/// The lettering of every hit-point number.
struct BlockHealthTextConfig {
    /// Reads the resource; without it the values below stay.
    BlockHealthTextConfig();

    /// In art units.
    float FontSize = 48.0f;
    float Outline = engine::TextStyle::UsualOutline;
};

} // namespace battle

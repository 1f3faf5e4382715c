#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace battle {

/// Two beams across the whole view, with a flare where they cross. They stay where they were fired.
class LaserCross final : public engine::Component {
public:
    /// `thickness` is that of the hot middle; the glow reaches further.
    LaserCross(float thickness, int sortingLayer);

    /// `strength` runs from 1, just fired, to 0.
    void Show(engine::Vec2 origin, float strength);
    void Hide();

private:
    float _thickness = 0.0f;
    engine::Sprite& _row;
    engine::Sprite& _column;
    engine::Sprite& _flare;
};

} // namespace battle

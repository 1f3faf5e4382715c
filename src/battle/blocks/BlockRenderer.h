#pragma once

#include "engine/scene/Component.h"

namespace engine {
class WorldText;
}

namespace battle {

/// Fades a block's hit-point number out and in.
class BlockRenderer final : public engine::Component {
public:
    explicit BlockRenderer(engine::WorldText& text) : _textMesh(text) {}

    void EnableRenderer(bool enable);

private:
    engine::WorldText& _textMesh;
};

} // namespace battle

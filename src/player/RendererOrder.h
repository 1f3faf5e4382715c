#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace player {

/// Moves a renderer in front of or behind another object's, and back to the order it was built with.
class RendererOrder final : public engine::Component {
public:
    explicit RendererOrder(engine::Renderer& renderer);

    void Init();
    /// Without an object, relative to its own order. An object that shows nothing changes nothing.
    void Forward(const engine::Object* object);
    void Backward(const engine::Object* object);

private:
    void placeBeside(const engine::Object& object, int step);

    engine::Renderer& _renderer;
    int _initLayer = 0;
    int _initOrder = 0;
};

} // namespace player

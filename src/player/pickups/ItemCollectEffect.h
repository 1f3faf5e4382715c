#pragma once

#include "engine/scene/Component.h"

namespace engine {
class WorldText;
}

namespace player {

/// A "+3" that rises for a moment from where something was collected, and then destroys its object.
class ItemCollectEffect final : public engine::Component {
public:
    explicit ItemCollectEffect(engine::WorldText& text) : _text(text) {}

    void Init(int value);

private:
    engine::Task<> rise();

    engine::WorldText& _text;
};

} // namespace player

#pragma once

#include "engine/scene/Component.h"

namespace battle {
class Block;
class Health;
} // namespace battle

namespace engine {
class Sprite;
}

namespace chapter {

/// The bar over a boss's head. It goes when the boss dies or leaves the field in any other way.
class BossHealthBar final : public engine::Component {
public:
    static void AddTo(battle::Block& boss);
    /// Its pictures, at `scale` canvas pixels to an art unit: as large as the boss is drawn.
    static void Preload(float scale);

    BossHealthBar(engine::Sprite& fill, battle::Health& health);

private:
    void OnDisable() override;
    void refresh();

    engine::Sprite& _fill;
    battle::Health& _health;
    float _max = 1.0f;
};

} // namespace chapter

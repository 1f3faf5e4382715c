#pragma once

#include "battle/enemies/BlockBehaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace battle {

/// Shows an enemy as one pulsing picture in place of its rig. The sprite must be on a child object of its own.
class SpriteEnemyView final : public BlockBehaviour {
public:
    SpriteEnemyView(Block& block, engine::Sprite& sprite, float spinDegPerSec = 0.0f);

    void OnSpawn() override;

private:
    void Update() override;
    void punch();

    engine::Sprite& _sprite;
    engine::Vec2 _baseScale{1.0f, 1.0f};
    float _spinDegPerSec = 0.0f;
};

} // namespace battle

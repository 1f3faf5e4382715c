#pragma once

#include "battle/enemies/BlockBehaviour.h"
#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class Rig;
}

namespace battle {

/// Something that a block does once in its life, when it has covered a share of its way from the field's edge to its
/// target. Such a kind plays its own animations, since the action waits for them.
class BlockPathAction : public BlockBehaviour {
public:
    /// Starts measuring the way from where the block stands.
    void Arm(bool armed = true);
    engine::Vec2 StartPosition() const { return _start; }

    void OnEnterField() override { Arm(); }

protected:
    BlockPathAction(Block& block, std::string_view idleAnimation, std::string_view hitAnimation);

    /// Starts a new life, idling.
    void begin(engine::Vec2 target, float share);
    void playIdle();
    void enableColliders(bool enable);

    engine::Rig& _rig;
    engine::Vec2 _target{};
    engine::Vec2 _start{};
    float _share = 0.0f;
    bool _armed = false;
    bool _done = false;
    /// The action is under way: it is not started again, and hits do not interrupt its animations.
    bool _acting = false;

private:
    virtual void act() = 0;
    virtual bool flinches() const { return !_acting; }

    void Update() override;
    void onHealthChange();

    std::string_view _idleAnimation;
    std::string_view _hitAnimation;
};

} // namespace battle

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace battle {
class Block;
}

namespace engine {
class Mesh;
class Sprite;
} // namespace engine

namespace chapter {

/// A blob of gum on the ground, another on an enemy, and the strand that stretches between them until it pops.
class GumVisual final : public engine::Component {
public:
    /// The strand is a mesh in world space. Each blob has an object of its own.
    GumVisual(engine::Sprite& ground, engine::Sprite& enemy, engine::Mesh& strand);

    /// The ground blob lies a little way from the anchor, along `awayDir`.
    void Bind(engine::Vec2 anchor, battle::Block& target, engine::Vec2 awayDir);
    void Pop();
    bool IsFinished() const { return _state == State::Done; }

private:
    enum class State { Idle, Appearing, Live, Popping, Done };

    void LateUpdate() override;

    void follow();
    void layOutBlobs(float scale, float alpha);
    void layOutStrand(float grow, float alpha);

    engine::Sprite& _ground;
    engine::Sprite& _enemy;
    engine::Mesh& _strand;
    engine::Ref<battle::Block> _target;
    /// The two ends. The gum pops where it was when its enemy died.
    engine::Vec2 _bottom{};
    engine::Vec2 _top{};
    State _state = State::Idle;
    float _stateTime = 0.0f;
};

} // namespace chapter

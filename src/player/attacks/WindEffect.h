#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace engine {
class Particles;
}

namespace player {

class AttackArea;

/// One half of a whirlwind: the ground part, which has the area, or the funnel above it. It stands where it formed
/// until it is sent off, and dies down at the edge of the view.
class WindEffect final : public battle::SkeletonEffect {
public:
    struct AnimationName {
        static constexpr const char* AppearTop = "wind_appear_top";
        static constexpr const char* AppearBot = "wind_appear_bot";
        static constexpr const char* DisappearTop = "wind_disappear_top";
        static constexpr const char* DisappearBot = "wind_disappear_bot";
        static constexpr const char* IdleTop = "wind_idle_top";
        static constexpr const char* IdleBot = "wind_idle_bot";
    };

    /// The funnel has no area.
    WindEffect(engine::Rig& rig, engine::Particles& debris, AttackArea* area);

    /// Of a ground part only.
    AttackArea& Area() const { return *_area; }

    void Init() override;
    void Move(engine::Vec2 direction);
    /// Grows with the circles drawn so far.
    void SetCircleFingerCount(int count);
    void DoDestroy() override;

private:
    void Update() override;

    engine::Particles& _debris;
    AttackArea* _area = nullptr;
    engine::Vec2 _vectorVelocity{};
    bool _doMove = false;
    bool _hasCompleted = false;
};

} // namespace player

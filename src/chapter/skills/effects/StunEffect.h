#pragma once

#include "chapter/skills/SkillEffectBase.h"
#include "engine/core/TaskGroup.h"

namespace chapter {

/// Every few bounces the enemy that is hit stands still for a while, with stars round its head.
class StunEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "stun_on_bounce";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;
    engine::Task<> RunLoop() override;
    void Dispose() override;

private:
    struct Active {
        engine::Ref<battle::Block> Enemy;
        engine::Ref<engine::Object> Vfx;
        float Expiry = 0.0f;
    };

    void setUp(const SkillDef& def) override;
    void check();

    int _every = 4;
    float _duration = 2.0f;
    /// One for each stunned enemy, however often it was stunned.
    std::vector<Active> _active;
    engine::TaskGroup _holds;
};

} // namespace chapter

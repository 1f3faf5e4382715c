#pragma once

#include "chapter/skills/SkillEffectBase.h"
#include "chapter/skills/Zones.h"

namespace chapter {

/// Every few bounces leaves a bog that slows the enemies in it. Bogs that overlap slow no more than one.
class SlowZoneEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "slow_zone";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;
    engine::Task<> RunLoop() override;
    void Dispose() override;

private:
    void setUp(const SkillDef& def) override;
    void check();

    int _every = 6;
    float _duration = 7.0f;
    float _radius = 2.0f;
    float _slowMult = 0.7f;
    Zones _zones;
    std::vector<engine::Ref<battle::Block>> _slowed;
    /// A check's sorted lists of those slowed before it and of those leaving, kept so that a check allocates nothing.
    std::vector<const battle::Block*> _wasSlowed;
    std::vector<const battle::Block*> _leaving;
};

} // namespace chapter

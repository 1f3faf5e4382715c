#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// Lightning strikes where a shuriken is, every few bounces.
class ThunderboltEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "thunderbolt_on_bounce";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;

private:
    void setUp(const SkillDef& def) override;

    int _every = 8;
    float _radius = 1.2f;
    int _damage = 100;
};

} // namespace chapter

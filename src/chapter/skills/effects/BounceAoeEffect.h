#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// An explosion at one exact bounce of each shuriken.
class BounceAoeEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "aoe_explosion";
    /// What its explosion looks like.
    static constexpr std::string_view BlastKey = "bounce_aoe";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;

private:
    void setUp(const SkillDef& def) override;

    int _triggerBounce = 10;
    float _radius = 1.5f;
    int _damage = 20;
};

} // namespace chapter

#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// Every few bounces the enemy that is hit is knocked away from the character.
class PushBackEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "pushback_on_bounce";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;

private:
    void setUp(const SkillDef& def) override;

    int _every = 3;
    float _distance = 1.2f;
};

} // namespace chapter

#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// Extra damage on certain bounces. Every pick adds a bonus of its own.
class BounceDamageEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "bounce_damage";

    std::string_view EffectKey() const override { return Key; }
    void OnStacked(const SkillDef& def, int rank) override;
    void OnBallBounce(const battle::BallBounceInfo& info) override;

private:
    struct Bonus {
        int Threshold = 0;
        int Amount = 0;
    };

    void setUp(const SkillDef& def) override;

    std::vector<Bonus> _bonuses;
};

} // namespace chapter

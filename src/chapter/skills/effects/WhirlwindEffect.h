#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// Now and then a gale gathers round the character and blows the enemies near it away.
class WhirlwindEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "whirlwind";

    std::string_view EffectKey() const override { return Key; }
    engine::Task<> RunLoop() override;

private:
    void setUp(const SkillDef& def) override;

    float _interval = 10.0f;
    float _radius = 4.0f;
    float _distance = 1.5f;
    float _windup = 1.0f;
};

} // namespace chapter

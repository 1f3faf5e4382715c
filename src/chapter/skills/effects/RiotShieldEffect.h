#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// A shield that circles the character for the rest of the run, and now and then shoves the enemies near it.
class RiotShieldEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "riot_shield";

    std::string_view EffectKey() const override { return Key; }
    void Tick(float dt) override;
    engine::Task<> RunLoop() override;
    void Dispose() override;

private:
    void setUp(const SkillDef& def) override;
    void shove() const;

    float _orbitRadius = 1.5f;
    float _angularSpeed = 180.0f;
    float _pushInterval = 1.5f;
    float _pushRadius = 1.2f;
    float _pushDistance = 1.0f;
    float _angle = 0.0f;
    engine::Ref<engine::Object> _shield;
};

} // namespace chapter

#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// One shuriken without a bounce limit, rolled down into a corner of the field, which grows with every bounce and
/// explodes when it is full-grown or leaves the field.
class SnowBallEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "snowball";
    /// The burst at the end of its roll.
    static constexpr std::string_view BreakKey = "snowball_break";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;
    void OnBallOffScreen(battle::Ball& ball, engine::Vec2 wallNormal) override;
    void Dispose() override;

private:
    void setUp(const SkillDef& def) override;
    engine::Vec2 rollDirection() const;
    void breakAt(engine::Vec2 position);
    void forget();

    float _radius = 0.6f;
    float _maxRadius = 2.5f;
    float _growPerBounce = 0.15f;
    int _damage = 30;
    float _baseScale = 1.0f;
    engine::Ref<battle::Ball> _ball;
    engine::Ref<engine::Object> _snow;
};

} // namespace chapter

#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// Every few bounces a thrown shuriken throws off another, which never splits itself.
class SplitEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "split";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;

private:
    void setUp(const SkillDef& def) override;

    int _every = 2;
};

} // namespace chapter

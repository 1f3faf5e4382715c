#pragma once

#include "chapter/skills/IBallSpawnListener.h"
#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// New shurikens pass through enemies. Every pick adds to how many.
class PierceEffect final : public SkillEffectBase, public IBallSpawnListener {
public:
    static constexpr std::string_view Key = "pierce";

    std::string_view EffectKey() const override { return Key; }
    void OnStacked(const SkillDef& def, int rank) override;
    void OnBallHit(const battle::BallHitInfo& info) override;
    void OnBallSpawned(battle::Ball& ball) override;

private:
    void setUp(const SkillDef& def) override;

    int _count = 0;
};

} // namespace chapter

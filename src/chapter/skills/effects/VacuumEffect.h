#pragma once

#include "chapter/skills/SkillEffectBase.h"
#include "chapter/skills/Zones.h"

#include <vector>

namespace chapter {

/// Every few bounces leaves a whirlpool that drags the enemies in reach to its centre, but never onto the character.
class VacuumEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "vacuum_on_bounce";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;
    engine::Task<> RunLoop() override;
    void Dispose() override;

private:
    struct Hold {
        engine::Ref<battle::Block> Enemy;
        int Token = 0;
    };

    void setUp(const SkillDef& def) override;
    void check();
    bool hold(battle::Block& enemy);
    engine::Vec2 clearOfCharacter(engine::Vec2 next, engine::Vec2 previous) const;

    int _every = 7;
    float _duration = 10.0f;
    float _radius = 3.0f;
    float _pullSpeed = 4.0f;
    float _mcSafeRadius = 1.5f;
    Zones _zones;
    std::vector<Hold> _held;
    /// The enemies held before a check, sorted, to tell at once whether one is held already. Kept, so that a check
    /// allocates nothing.
    std::vector<const battle::Block*> _heldNow;
};

} // namespace chapter

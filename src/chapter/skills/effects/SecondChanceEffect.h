#pragma once

#include "chapter/skills/IBallSpawnListener.h"
#include "chapter/skills/SkillEffectBase.h"

#include <map>

namespace chapter {

/// A shuriken that leaves the field is thrown back in, which counts as a bounce.
class SecondChanceEffect final : public SkillEffectBase, public IBallSpawnListener {
public:
    static constexpr std::string_view Key = "second_chance";

    std::string_view EffectKey() const override { return Key; }
    void OnBallSpawned(battle::Ball& ball) override;
    void OnBallOffScreen(battle::Ball& ball, engine::Vec2 wallNormal) override;
    void Dispose() override;

private:
    void setUp(const SkillDef& def) override;

    int _count = 1;
    /// The rescues left to each shuriken. One that is thrown again gets a fresh entry.
    std::map<const battle::Ball*, int> _remaining;
};

} // namespace chapter

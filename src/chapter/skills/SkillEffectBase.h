#pragma once

#include "chapter/skills/ISkillEffect.h"
#include "chapter/skills/SkillContext.h"
#include "engine/core/Ref.h"

#include <vector>

namespace battle {
class Block;
}

namespace chapter {

/// An effect that does nothing, with the services of the context in a form that bears their absence.
class SkillEffectBase : public ISkillEffect, public engine::Owner {
public:
    void Init(const SkillContext& ctx, const SkillDef& def, int rank) final;
    void OnStacked(const SkillDef& /*def*/, int /*rank*/) override {}
    void OnBallBounce(const battle::BallBounceInfo& /*info*/) override {}
    void OnBallHit(const battle::BallHitInfo& /*info*/) override {}
    void OnBallOffScreen(battle::Ball& /*ball*/, engine::Vec2 /*wallNormal*/) override {}
    void Tick(float /*dt*/) override {}
    engine::Task<> RunLoop() override { co_return; }
    void Dispose() override {}

protected:
    /// Reads the parameters and makes what the effect needs at once.
    virtual void setUp(const SkillDef& def) = 0;

    /// Never for an `every` below 1.
    static bool isEvery(int every, const battle::BallBounceInfo& info);
    /// Null for a wall or an item.
    static battle::Block* enemyHit(const battle::BallBounceInfo& info);

    const SkillContext& context() const { return *_ctx; }
    bool isPaused() const;
    std::vector<battle::Block*> blocks() const;
    void explode(engine::Vec2 centre, float radius, int damage) const;
    void play(std::string_view key, engine::Vec2 position) const;
    engine::Object* spawnPersistent(std::string_view key, engine::Vec2 position,
                                    engine::Object* parent = nullptr) const;
    /// A loop that calls `check` every so many game seconds, except while the run is paused.
    engine::Task<> repeat(float seconds, std::function<void()> check) const;

private:
    const SkillContext* _ctx = nullptr;
};

} // namespace chapter

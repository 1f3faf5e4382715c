#include "chapter/skills/SkillRuntime.h"

#include "battle/field/IBattleObject.h"
#include "battle/shuriken/Ball.h"
#include "chapter/skills/IBallSpawnListener.h"
#include "chapter/skills/ISkillEffect.h"
#include "chapter/skills/SkillEffectRegistry.h"

namespace chapter {

using battle::Ball;
using engine::Ref;
using engine::Vec2;

SkillRuntime::SkillRuntime(SkillContext ctx, const SkillEffectRegistry& registry)
    : _ctx(std::move(ctx)), _registry(registry)
{
}

SkillRuntime::~SkillRuntime() = default;

void SkillRuntime::OnSkillPicked(const SkillDef& def, int rank)
{
    if (_disposed) {
        return;
    }
    const std::string key = SkillEffectRegistry::KeyOf(def);
    if (const auto live = std::ranges::find(_list, key, &ISkillEffect::EffectKey); live != _list.end()) {
        (*live)->OnStacked(def, rank);
    } else if (std::unique_ptr<ISkillEffect> effect = _registry.Create(key)) {
        effect->Init(_ctx, def, rank);
        _list.push_back(std::move(effect));
        _loops.Start(_list.back()->RunLoop());
    }
}

void SkillRuntime::RegisterBall(Ball& ball)
{
    if (_disposed) {
        return;
    }
    ball.OnBounce.Subscribe(this, &SkillRuntime::onBounce);
    ball.OnHit.Subscribe(this, &SkillRuntime::onHit);
    ball.OnOffScreen.Subscribe(this, &SkillRuntime::onOffScreen);
    for (const auto& effect : _list) {
        if (auto* listener = dynamic_cast<IBallSpawnListener*>(effect.get())) {
            listener->OnBallSpawned(ball);
        }
    }
}

// The events walk the list by index, because what an effect does may lead to a pick.

void SkillRuntime::onBounce(const battle::BallBounceInfo& info)
{
    const Ref victim(info.HitObject);
    battle::BallBounceInfo contact = info;
    for (std::size_t i = 0; i < _list.size() && !_disposed; ++i) {
        // Whatever was done to an enemy that is already back in its pool would befall its next life.
        contact.HitObject = victim.Live();
        _list[i]->OnBallBounce(contact);
    }
}

void SkillRuntime::onHit(const battle::BallHitInfo& info)
{
    for (std::size_t i = 0; i < _list.size() && !_disposed; ++i) {
        _list[i]->OnBallHit(info);
    }
}

void SkillRuntime::onOffScreen(Ball& ball, Vec2 wallNormal)
{
    const Ref leaving(ball);
    for (std::size_t i = 0; i < _list.size() && !_disposed && leaving.Live(); ++i) {
        _list[i]->OnBallOffScreen(ball, wallNormal);
    }
}

void SkillRuntime::Tick(float dt)
{
    for (std::size_t i = 0; i < _list.size() && !_disposed; ++i) {
        _list[i]->Tick(dt);
    }
}

void SkillRuntime::Dispose()
{
    if (std::exchange(_disposed, true)) {
        return;
    }
    _loops.Cancel();
    // The effects themselves stay, since the run may have ended inside a call of one of them.
    for (const auto& effect : _list) {
        effect->Dispose();
    }
}

} // namespace chapter

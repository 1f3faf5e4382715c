#include "battle/health/DamageFlash.h"

#include "battle/health/Health.h"
#include "engine/animation/Rig.h"

namespace battle {

namespace {

constexpr engine::RigGlow Glow{.color = {0.7f, 1.0f, 1.0f, 1.0f}, .width = 12.0f, .intensity = 1.5f, .sharpness = 0.6f};
constexpr float FlashDuration = 0.3f;

} // namespace

DamageFlash::DamageFlash(engine::Rig& rig, Health& health) : _rig(rig)
{
    _rig.SetGlow(Glow);
    health.OnHealthChange.Subscribe(this, [this] { _flash.Restart(flashAsync()); });
}

engine::Task<> DamageFlash::flashAsync()
{
    for (float time = 0.0f; time < FlashDuration; time += engine::Time::Delta()) {
        _rig.SetGlowPhase(1.0f - time / FlashDuration);
        co_await engine::NextFrame();
    }
    _rig.SetGlowPhase(0.0f);
}

void DamageFlash::resetFlash()
{
    _flash.Cancel();
    _rig.SetGlowPhase(0.0f);
}

} // namespace battle

#include "battle/health/DamageFlash.h"

#include "battle/health/Health.h"
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"

namespace battle {

namespace {

constexpr engine::RigGlow Glow{.color = {0.7f, 1.0f, 1.0f, 1.0f}, .width = 12.0f, .intensity = 1.5f, .sharpness = 0.6f};
constexpr float FlashDuration = 0.3f;

} // namespace

DamageFlash::DamageFlash(engine::Rig& rig, Health& health) : _rig(rig)
{
    _rig.SetGlow(Glow);
    health.OnHealthChange.Subscribe(this, &DamageFlash::onHit);
}

// A hit starts the flash again from full. The flash under way, if any, is set back to its start rather than replaced
// by a new task, which would cost a task at every hit; it then shows just what a new one would.
void DamageFlash::onHit()
{
    _flashTime = 0.0f;
    _hitFrame = engine::Time::Frame();
    if (_running.IsRunning()) {
        _rig.SetGlowPhase(1.0f);
    } else {
        _running = _flash.Start(flashAsync());
    }
}

engine::Task<> DamageFlash::flashAsync()
{
    while (_flashTime < FlashDuration) {
        _rig.SetGlowPhase(1.0f - _flashTime / FlashDuration);
        co_await engine::NextFrame();
        // A new flash would not have resumed in the frame of its hit.
        if (_hitFrame != engine::Time::Frame()) {
            _flashTime += engine::Time::Delta();
        }
    }
    _rig.SetGlowPhase(0.0f);
}

void DamageFlash::resetFlash()
{
    _flash.Cancel();
    _rig.SetGlowPhase(0.0f);
}

} // namespace battle

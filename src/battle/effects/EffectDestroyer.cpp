/*
 * Counts down from the span set by Init and ends the effect once; at zero or below, Update does
 * nothing.
 */
#include "battle/effects/EffectDestroyer.h"

#include "engine/core/Time.h"

namespace battle {

void EffectDestroyer::Update()
{
    if (_remainInSeconds <= 0.0f) {
        return;
    }
    _remainInSeconds -= engine::Time::Delta();
    if (_remainInSeconds <= 0.0f) {
        DestroyEffect();
    }
}

} // namespace battle

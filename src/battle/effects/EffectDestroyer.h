#pragma once

#include "battle/effects/Effect.h"

namespace battle {

/// An effect that ends after a fixed span of game time.
class EffectDestroyer : public Effect {
public:
    explicit EffectDestroyer(float autoHideInSeconds = 1.0f) : _autoHideInSeconds(autoHideInSeconds) {}

    void Init() override { _remainInSeconds = _autoHideInSeconds; }

private:
    void Update() override;

    float _autoHideInSeconds = 1.0f;
    float _remainInSeconds = 0.0f;
};

} // namespace battle

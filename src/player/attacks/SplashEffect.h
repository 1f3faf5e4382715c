#pragma once

#include "battle/effects/Effect.h"

namespace engine {
class Sprite;
}

namespace player {

/// The cut that a sword leaves in the air where it hit something.
class SplashEffect final : public battle::Effect {
public:
    explicit SplashEffect(engine::Sprite& renderer, float autoHideInSeconds = 1.0f)
        : _renderer(renderer), _autoHideInSeconds(autoHideInSeconds)
    {
    }

    using Effect::Init;
    /// Shows it along the stroke.
    void Init(engine::Vec2 dir);

private:
    engine::Task<> show();

    engine::Sprite& _renderer;
    float _autoHideInSeconds = 1.0f;
};

} // namespace player

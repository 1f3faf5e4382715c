#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Rig;
}

namespace player {

/// Blinks the rig on its object between a colour and nothing. Of all such components only the oldest blinks.
class SkeletonColorBlink final : public engine::Component {
public:
    engine::Color Color = engine::White;
    /// A blink lasts 2 / `Speed` seconds.
    float Speed = 4.0f;

    /// Gives the rig back the colour it had.
    void Restore();

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::Rig> _skeletonAnimation;
    engine::Color _oldColor = engine::White;
};

} // namespace player

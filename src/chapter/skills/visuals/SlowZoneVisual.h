#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rig;
}

namespace chapter {

/// The bog of a slow zone: it wells up, lies there, and has faded away at the end of its lifetime. It does not move
/// once it is shown.
class SlowZoneVisual final : public engine::Component {
public:
    SlowZoneVisual(engine::Rig& skeleton, float lifetime, float fadeOutTime);

private:
    void OnEnable() override;
    void LateUpdate() override;

    engine::Rig& _skeleton;
    float _lifetime = 0.0f;
    float _fadeOutTime = 0.0f;
    float _elapsed = 0.0f;
    /// Whether its depth has been read since it was shown.
    bool _placed = false;
};

} // namespace chapter

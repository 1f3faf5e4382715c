#pragma once

#include "chapter/skills/visuals/GroundMark.h"
#include "engine/scene/Component.h"

namespace engine {
class Rig;
}

namespace chapter {

/// The bog of a slow zone, a mark on the ground: it wells up, lies there, and has faded away at the end of its
/// lifetime. It does not move once it is shown.
class SlowZoneVisual final : public engine::Component {
public:
    SlowZoneVisual(engine::Rig& skeleton, float lifetime, float fadeOutTime);

private:
    void OnEnable() override;
    void OnDisable() override { _mark.Lift(); }
    void LateUpdate() override;

    engine::Rig& _skeleton;
    GroundMark _mark;
    float _lifetime = 0.0f;
    float _fadeOutTime = 0.0f;
    float _elapsed = 0.0f;
    /// Whether its depth has been read since it was shown.
    bool _placed = false;
};

} // namespace chapter

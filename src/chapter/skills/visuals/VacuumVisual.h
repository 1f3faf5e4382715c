#pragma once

#include "chapter/skills/visuals/GroundMark.h"
#include "engine/scene/Component.h"

namespace engine {
class Rig;
}

namespace chapter {

/// The whirlpool of a vacuum zone, a mark on the ground: it opens, and then turns for as long as it is shown. It does
/// not move once it is shown.
class VacuumVisual final : public engine::Component {
public:
    explicit VacuumVisual(engine::Rig& skeleton) : _skeleton(skeleton) {}

private:
    void OnEnable() override;
    void OnDisable() override { _mark.Lift(); }
    void LateUpdate() override;

    engine::Rig& _skeleton;
    GroundMark _mark;
    /// Whether its depth has been read since it was shown.
    bool _placed = false;
};

} // namespace chapter

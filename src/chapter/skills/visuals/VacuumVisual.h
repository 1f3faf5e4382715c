#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rig;
}

namespace chapter {

/// The whirlpool of a vacuum zone: it opens, and then turns for as long as it is shown. It does not move once it is
/// shown.
class VacuumVisual final : public engine::Component {
public:
    explicit VacuumVisual(engine::Rig& skeleton) : _skeleton(skeleton) {}

private:
    void OnEnable() override;
    void LateUpdate() override;

    engine::Rig& _skeleton;
    /// Whether its depth has been read since it was shown.
    bool _placed = false;
};

} // namespace chapter

#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Rig;
}

namespace chapter {

/// Plays one animation of a rig each time that its object comes out of the pool.
class RigCue final : public engine::Component {
public:
    RigCue(engine::Rig& rig, std::string animation) : _rig(rig), _animation(std::move(animation)) {}

private:
    void OnEnable() override;

    engine::Rig& _rig;
    std::string _animation;
};

} // namespace chapter

#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class Rig;
}

namespace foundation {

/// An animated figure on a screen.
class XSkeletonGraphic final : public engine::Component {
public:
    explicit XSkeletonGraphic(engine::Rig& skeletonGraphic) : _skeletonGraphic(skeletonGraphic) {}

    engine::Rig& Rig() const { return _skeletonGraphic; }
    /// Loops that animation; the empty name changes nothing.
    void SetAnimationName(std::string_view name);
    /// Becomes another rig; with the empty name it shows nothing.
    void SetAssetPath(std::string_view path);

private:
    engine::Rig& _skeletonGraphic;
};

} // namespace foundation

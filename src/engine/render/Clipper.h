#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows what is below its object only inside a rectangle. The object's own renderers are not clipped.
class Clipper : public Component {
public:
    /// In the object's local space. A turned object clips to the upright box around it.
    virtual Rect ClipRect() const = 0;

protected:
    Clipper() : Component(DrawRole::Clip) {}
};

} // namespace engine

#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace foundation {

/// Small conveniences over the engine.
class PlatformHelper {
public:
    /// Whether the canvas is as tall as a phone with a notch. The window letterboxes it and so has no say.
    static constexpr bool IsIphoneX() { return engine::CanvasSize.y / engine::CanvasSize.x > TallScreenRatio; }

    /// The object's component of that type, added first if it has none.
    template <class T>
    static T& EnsureComponent(engine::Object& object)
    {
        return object.GetOrAdd<T>();
    }

private:
    static constexpr float TallScreenRatio = 1.9f;
};

} // namespace foundation

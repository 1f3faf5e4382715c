#pragma once

// All that defining a screen takes.

#include "foundation/screens/ControllerSupporter.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/screens/animations/PirroSceneAnimation2.h"
#include "foundation/screens/animations/SceneCanvasAnimation.h"
#include "foundation/screens/animations/SceneLegacyAnimation.h"

namespace foundation {

/// The last call of a screen's builder: hands the finished scene to the screen manager, which opens it at once.
inline void MakeScreen(Controller& controller)
{
    controller.GetObject().Add<ControllerSupporter>(controller, nullptr);
}

/// The same with a show and hide animation, made from the controller and `parts`.
template <class Animation, class... Parts>
void MakeScreen(Controller& controller, Parts&&... parts)
{
    engine::Object& root = controller.GetObject();
    root.Add<ControllerSupporter>(controller, &root.Add<Animation>(controller, std::forward<Parts>(parts)...));
}

} // namespace foundation

#pragma once

#include "foundation/screens/animations/PirroSceneAnimation.h"

namespace foundation {

/// A `PirroSceneAnimation` that is rolled up from its creation, and opens from wherever its last hide left it.
class PirroSceneAnimation2 final : public PirroSceneAnimation {
public:
    PirroSceneAnimation2(Controller& target, engine::Object& background) : PirroSceneAnimation(target, background)
    {
        setOpenness(0.0f);
    }

    void HideBeforeShowing() override {}
};

} // namespace foundation

#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Sends the back key to the top screen, unless input is being blocked.
class SceneManagerSupporter final : public engine::Component {
private:
    void OnCreate() override;
    void Update() override;
};

} // namespace foundation

#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Sends the back key to the top screen, unless input is being blocked, and lets what lies below a dialog be drawn as
/// a still picture while it stays the same.
class SceneManagerSupporter final : public engine::Component {
private:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace foundation

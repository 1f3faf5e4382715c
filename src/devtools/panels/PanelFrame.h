#pragma once

#include "engine/scene/Component.h"

namespace devtools {

/// Builds the panels' frame after everything else of the engine's frame, on an object kept across loads.
class PanelFrame final : public engine::Component {
private:
    void LateUpdate() override;
};

} // namespace devtools

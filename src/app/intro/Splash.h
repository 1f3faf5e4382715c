#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

namespace foundation {
class XText;
}

namespace app {

/// Writes the game's version into a text.
class GameVersion final : public engine::Component {
public:
    explicit GameVersion(foundation::XText& txtVersion);
};

/// The game's name on a ribbon, over a turning shuriken.
engine::Object& BuildLogo(kit::Parent parent, const kit::Place& place);

/// What the boot scene shows. It needs no service.
void BuildSplash(engine::Object& root);

} // namespace app

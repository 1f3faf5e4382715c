#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Goes on the object that holds a run's top bar, and moves it down when a banner is shown during play.
class TopBarGamePlayUI final : public engine::Component {
private:
    void OnStart() override;
};

} // namespace foundation

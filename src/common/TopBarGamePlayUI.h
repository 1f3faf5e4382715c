#pragma once

#include "engine/scene/Component.h"

namespace common {

/// Goes on the object that holds a run's top bar, and moves it down when a banner is shown during play.
class TopBarGamePlayUI final : public engine::Component {
public:
    /// Lays a dusk over the field under the bar, so that what walks or flies there passes beneath it. It reaches above
    /// the screen, for when a banner moves the bar down.
    static void AddShade(engine::Object& bar);

private:
    void OnStart() override;
};

} // namespace common

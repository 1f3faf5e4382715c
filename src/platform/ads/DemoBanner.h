#pragma once

#include "engine/scene/Component.h"

namespace platform {

/// The demo banner: a slim strip that takes no taps. It moves up from where it was put until it covers no control,
/// and stays out of sight while the foot of the screen has no such place.
class DemoBanner final : public engine::Component {
public:
    static constexpr float Height = 96.0f;

    /// In pixels from the canvas's bottom left corner.
    struct Options {
        float left = 0.0f;
        float bottom = 0.0f;
        float width = 0.0f;
    };

    static engine::Object& Create(Options place);

    DemoBanner(engine::Object& strip, Options place);

private:
    void OnEnable() override;

    engine::Task<> keepClearOfControls();
    void settle();

    engine::Object& _strip;
    Options _place;
};

} // namespace platform

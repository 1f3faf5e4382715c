#pragma once

#include "engine/animation/Tween.h"
#include "foundation/screens/Controller.h"

namespace app {

/// The loading overlay: a shuriken that spins, also in a paused game.
class Loading final : public foundation::Controller {
public:
    explicit Loading(engine::Object& image) : _image(image) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Object& _image;
    engine::Tween _spin;
};

void BuildLoading(engine::Object& root);

} // namespace app

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace player {

class Gun;
class Joystick;

/// A desktop aid that aims at the pointer through the joystick. It does nothing until `Init`.
class MouseController final : public engine::Component {
public:
    void Init(Gun& gun, Joystick& joystick);

private:
    void Update() override;

    engine::Ref<Gun> _gun;
    engine::Ref<Joystick> _joystick;
};

} // namespace player

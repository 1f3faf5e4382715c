/*
 * On each unpaused frame, passes the joystick the vector from the gun to the pointer, once both
 * are set.
 */
#include "player/MouseController.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "foundation/TimeScaler.h"
#include "player/Gun.h"
#include "player/Joystick.h"

namespace player {

void MouseController::Init(Gun& gun, Joystick& joystick)
{
    _gun = gun;
    _joystick = joystick;
}

void MouseController::Update()
{
    if (_gun && _joystick && !foundation::TimeScaler::IsPaused()) {
        // The vector need not be of unit length, as `UpdateDirection` normalizes it and ignores it
        // during a drag.
        _joystick->UpdateDirection(engine::Input::WorldPosition() - _gun->GetObject().Position());
    }
}

} // namespace player

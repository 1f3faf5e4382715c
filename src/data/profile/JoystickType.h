#pragma once

namespace data {

/// The styles of aiming control. The number is stored in the profile.
enum class JoystickType { BASIC = 0, TOUCH = 1, DRAG = 2, TAP = 3, HIDDEN = 4 };

} // namespace data

#pragma once

namespace player {

/// The kinds of attack object.
enum class AttackType { SWORD = 0, FIRE = 1, LIGHTING1 = 2, LIGHTING2 = 3, WIND1 = 4, WIND2 = 5 };

} // namespace player

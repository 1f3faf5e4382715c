#pragma once

namespace battle {

/// Who asks for a block to stop or go on. Smaller is stronger.
enum class ActivePriority {
    Force = 1,
    Freeze = 2,
    SpecialAttack = 3,
    Teleport = 4,
    Split = 4,
    Pause = 5,
    None = 1000,
};

} // namespace battle

#pragma once

namespace battle {

/// What a `BlockWrapper` adds to its block.
struct WrapperParams {
    /// A fraction: 0.5 is half as many hit points again.
    float HpBonusPercent = 0.5f;
    bool StunImmune = false;
    bool PushImmune = false;
};

} // namespace battle

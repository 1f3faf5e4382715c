#pragma once

#include "player/attacks/WindEffect.h"

namespace player {

/// The two effects of one whirlwind.
struct Whirlwind {
    engine::Ref<WindEffect> BotEffect;
    engine::Ref<WindEffect> TopEffect;

    /// Calls an operation of `WindEffect` on each half that has not ended.
    template <class Operation, class... Args>
    void Each(Operation operation, Args... args) const
    {
        for (const auto& half : {BotEffect, TopEffect}) {
            if (WindEffect* effect = half.Live()) {
                (effect->*operation)(args...);
            }
        }
    }
};

} // namespace player

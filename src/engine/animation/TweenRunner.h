#pragma once

#include "engine/animation/TweenState.h"

#include <memory>
#include <vector>

namespace engine::detail {

/// Owns every tween and advances them once a frame, oldest first.
class TweenRunner {
public:
    Tween Add(std::unique_ptr<TweenState> tween);
    /// A tween started by a callback makes its first step in the next frame.
    void Advance();
    /// The living tweens with that target or id.
    std::vector<TweenState*> Of(const Owner& owner) const;

private:
    std::vector<std::unique_ptr<TweenState>> _tweens;
};

} // namespace engine::detail

#pragma once

#include "engine/animation/TweenState.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::detail {

/// Owns every tween and advances them once a frame, oldest first.
class TweenRunner {
public:
    Tween Add(std::unique_ptr<TweenState> tween);
    /// A tween started by a callback makes its first step in the next frame.
    void Advance();
    /// Files a tween under its new id too, for `Of`.
    void FileUnder(TweenState& tween, const Owner& id);
    /// The living tweens with that target or id, oldest first.
    std::vector<TweenState*> Of(const Owner& owner) const;

private:
    void unfile(TweenState& tween);

    std::vector<std::unique_ptr<TweenState>> _tweens;
    /// The tweens filed under each target and id, so that finding an owner's reads only its own. The address may
    /// since have gone to another owner, or the id have changed: `Of` asks each tween.
    std::unordered_map<const Owner*, std::vector<TweenState*>> _byOwner;
    std::uint64_t _lastSerial = 0;
};

} // namespace engine::detail

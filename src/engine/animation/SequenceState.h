#pragma once

#include "engine/animation/TweenState.h"

#include <vector>

namespace engine::detail {

/// A tween that plays other tweens, each from its own start time.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Owner& owner) : TweenState(owner, 0.0f) {}

    void Insert(float time, TweenState& part);
    /// Appends an interval, and returns the time at which it starts.
    float Extend(float seconds);
    float LastAppendTime() const { return _lastAppendTime; }

private:
    struct Part {
        float start = 0.0f;
        Ref<TweenState> tween;
    };

    void show(int cycle, float time) override;
    void moveTo(float time);

    /// In the order of their start times.
    std::vector<Part> _parts;
    float _lastAppendTime = 0.0f;
    float _shownTime = 0.0f;
    int _shownCycle = 0;
};

} // namespace engine::detail

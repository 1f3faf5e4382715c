#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// A value at a time, and the ease of the way from there to the next key.
template <class T>
struct CurveKey {
    float time = 0.0f;
    T value{};
    Ease ease = Ease::InOutSine;
};

/// Keys in the order of their times.
template <class T>
using Curve = std::vector<CurveKey<T>>;

/// The value of a curve that has keys. It holds still before the first and after the last.
template <class T>
T ValueAt(const Curve<T>& curve, float time)
{
    const auto next = std::ranges::find_if(curve, [time](const CurveKey<T>& key) { return key.time > time; });
    if (next == curve.begin()) {
        return next->value;
    }
    const CurveKey<T>& last = *(next - 1);
    if (next == curve.end()) {
        return last.value;
    }
    return LerpUnclamped(last.value, next->value, Eased(last.ease, (time - last.time) / (next->time - last.time)));
}

} // namespace engine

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
    // A curve has few keys, and counting those that have begun leaves nothing to guess about where a search ends.
    std::size_t begun = 0;
    for (const CurveKey<T>& key : curve) {
        begun += !(key.time > time);
    }
    if (begun == 0) {
        return curve.front().value;
    }
    const CurveKey<T>& last = curve[begun - 1];
    if (begun == curve.size()) {
        return last.value;
    }
    const CurveKey<T>& next = curve[begun];
    return LerpUnclamped(last.value, next.value, Eased(last.ease, (time - last.time) / (next.time - last.time)));
}

} // namespace engine

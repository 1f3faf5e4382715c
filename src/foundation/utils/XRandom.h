#pragma once

namespace foundation {

/// Draws from the one random sequence that decides what happens in play.
class XRandom {
public:
    static bool NextBool();
    /// Never negative.
    static int NextInt();
    /// In [0, 1).
    static float NextFloat();
    /// `max` is left out, and an empty range gives `min`. Throws `std::out_of_range` when `min` is above `max`.
    static int Range(int min, int max);
    static float Range(float min, float max);
};

} // namespace foundation

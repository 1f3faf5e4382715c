#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The stream that decides what happens in play.
    static Random& Game();
    /// The stream for what only shows, so that a new spark does not change a seeded run.
    static Random& Cosmetic();

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    /// `max` is left out; an empty range gives `min`.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 OnUnitCircle();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state = 0;
};

} // namespace engine

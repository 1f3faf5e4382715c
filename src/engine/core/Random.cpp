/*
 * Produces repeatable pseudo-random numbers by scrambling a 64-bit counter, from which the floats,
 * ranges and circle points are all derived. Two shared streams start from the time source's seed,
 * so an engine must be running before either is first asked for.
 */
#include "engine/core/Random.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

struct Streams {
    Random game{Time::Source().Seed()};
    Random cosmetic{~Time::Source().Seed()};
};

} // namespace

Random& Random::Game()
{
    return Shared<Streams>().game;
}

Random& Random::Cosmetic()
{
    return Shared<Streams>().cosmetic;
}

std::uint64_t Random::Next()
{
    // The SplitMix64 sequence: a counter, scrambled.
    _state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = _state;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Random::Value()
{
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    constexpr int MantissaBits = 24;
    return static_cast<float>(Next() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    // Widened before subtracting, since the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max)
{
    return LerpUnclamped(min, max, Value());
}

Vec2 Random::OnUnitCircle()
{
    return Direction(Range(0.0f, 360.0f));
}

Vec2 Random::InsideUnitCircle()
{
    const Vec2 direction = OnUnitCircle();
    // Without the square root, points would crowd towards the centre.
    return direction * std::sqrt(Value());
}

} // namespace engine

/*
 * Takes its draws from the engine's game sequence, the whole-number ones through Range(int, int),
 * which throws on a reversed range before anything is drawn.
 */
#include "foundation/utils/XRandom.h"

#include "engine/core/Random.h"

#include <limits>
#include <stdexcept>

namespace foundation {

bool XRandom::NextBool()
{
    return Range(0, 2) == 1;
}

int XRandom::NextInt()
{
    return Range(0, std::numeric_limits<int>::max());
}

float XRandom::NextFloat()
{
    return engine::Random::Game().Value();
}

int XRandom::Range(int min, int max)
{
    if (min > max) {
        throw std::out_of_range("A random range starts above its end");
    }
    return engine::Random::Game().Range(min, max);
}

float XRandom::Range(float min, float max)
{
    // Nothing checks the order here: a `min` above `max` simply runs downwards.
    return min + (max - min) * NextFloat();
}

} // namespace foundation

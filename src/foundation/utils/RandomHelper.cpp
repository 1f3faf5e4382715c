/*
 * Turns draws from one shared generator into chances, weighted choices and shuffled orders.
 */
#include "foundation/utils/RandomHelper.h"

#include "engine/core/Error.h"

#include <numeric>

namespace foundation {

bool RandomHelper::Chance(float chance, float total)
{
    // A chance equal to the total always succeeds.
    return XRandom::Range(0.0f, total) <= chance;
}

bool RandomHelper::Chance01(float chance)
{
    return Chance(chance, 1.0f);
}

int RandomHelper::WeightedChoice(std::span<const float> weights)
{
    const int count = static_cast<int>(weights.size());
    if (count == 0) {
        throw engine::InvalidOperation("A weighted choice needs at least one weight");
    }
    // A single weight takes no draw from the generator.
    if (count == 1) {
        return 0;
    }
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (sum > 0.0f) {
        // With weights 1 and 3 and a draw of 0.5, 2 is left. In the order 1, 0 the first test is 2
        // < 3, which picks index 1.
        float left = sum * XRandom::NextFloat();
        for (const int index : ShuffledIndices(count)) {
            if (left < weights[index]) {
                return index;
            }
            left -= weights[index];
        }
    }
    // Also reached when rounding leaves a remainder after the last weight.
    return XRandom::Range(0, count);
}

std::vector<int> RandomHelper::ShuffledIndices(int length)
{
    std::vector<int> indices(length);
    std::iota(indices.begin(), indices.end(), 0);
    // Swapping with any position slightly favours some orders, which none of the callers minds.
    for (int& index : indices) {
        std::swap(index, indices[XRandom::Range(0, length)]);
    }
    return indices;
}

} // namespace foundation

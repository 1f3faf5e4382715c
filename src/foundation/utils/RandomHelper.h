#pragma once

#include "foundation/utils/XRandom.h"

#include <span>
#include <vector>

namespace foundation {

/// Chances and choices drawn from `XRandom`.
class RandomHelper {
public:
    static bool Chance(float chance, float total);
    static bool Chance01(float chance);

    /// Throws `std::out_of_range` for an empty list.
    template <class List>
    static const typename List::value_type& Choice(const List& list)
    {
        return list.at(XRandom::Range(0, static_cast<int>(list.size())));
    }

    /// An index, as likely as its share of the weights; any index when they add up to nothing. Throws
    /// `engine::InvalidOperation` for an empty list.
    static int WeightedChoice(std::span<const float> weights);
    static std::vector<int> ShuffledIndices(int length);
};

} // namespace foundation

#pragma once

#include "engine/core/Random.h"

#include <utility>
#include <vector>

namespace foundation {

/// A bag that holds each item as often as its priority says, with a random sequence of its own.
template <class T>
class PrioritisedRandomGenerator {
public:
    explicit PrioritisedRandomGenerator(const std::vector<std::pair<T, int>>& priorities)
    {
        for (const auto& [item, priority] : priorities) {
            for (int i = 0; i < priority; ++i) {
                _list.insert(_list.begin() + randomIndex(), item);
            }
        }
    }

    /// Throws `std::out_of_range` when the bag is empty.
    const T& GetRandom() { return _list.at(randomIndex()); }

private:
    int randomIndex() { return _random.Range(0, static_cast<int>(_list.size())); }

    std::vector<T> _list;
    engine::Random _random{engine::Random::Game().Next()};
};

} // namespace foundation

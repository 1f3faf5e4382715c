#pragma once

#include <string>
#include <vector>

namespace data {

class JsonValue;

/// The coin amounts that the free gifts hand out one by one.
struct CoinBag {
    CoinBag() = default;
    explicit CoinBag(const JsonValue& json);

    int Id = -1;
    std::string Name;
    std::vector<int> CoinRewards;
};

} // namespace data

#pragma once

#include <string>

namespace data {

class JsonValue;

/// What all the things that a player can own have in common.
struct DojoItem {
    DojoItem() = default;
    explicit DojoItem(const JsonValue& json);

    std::string Id;
    std::string Name;
    std::string ImagePath;
    std::string Description;
    int Price = -1;
    int PricePerLevel = -1;
    /// The highest level; 0 or less allows no upgrade.
    int Level = -1;
};

} // namespace data

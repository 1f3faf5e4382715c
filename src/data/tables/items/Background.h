#pragma once

#include "data/tables/items/DojoItem.h"

#include <string>

namespace data {

/// A ground to fight on.
struct Background : DojoItem {
    Background() = default;
    explicit Background(const JsonValue& json);

    std::string BackgroundImagePath;
};

} // namespace data

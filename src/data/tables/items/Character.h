#pragma once

#include "data/tables/items/DojoItem.h"

#include <string>

namespace data {

/// An outfit of the ninja.
struct Character : DojoItem {
    Character() = default;
    explicit Character(const JsonValue& json);

    std::string SkinName;
};

} // namespace data

#pragma once

#include "data/tables/items/DojoItem.h"

#include <string>

namespace data {

/// A katana, which decides the special attack.
struct Katana : DojoItem {
    Katana() = default;
    explicit Katana(const JsonValue& json);

    /// At level 1.
    float Damage = 0.0f;
    float DamageIncreasePerLevel = 0.0f;
    std::string SkinName;
    int Rank = 0;
};

} // namespace data

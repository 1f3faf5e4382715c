#pragma once

#include "data/tables/items/DojoItem.h"

#include <string>

namespace data {

/// A kind of shuriken and how it flies.
struct Shuriken : DojoItem {
    Shuriken() = default;
    explicit Shuriken(const JsonValue& json);

    float Damage = 0.0f;
    float Size = 0.0f;
    /// Throws a second.
    float FireRate = 0.0f;
    float Speed = 0.0f;
    float RotateSpeed = 0.0f;
    std::string AttachmentName;
    /// At level 1.
    int Bounces = 0;
    int BouncePerLevel = 0;
};

} // namespace data

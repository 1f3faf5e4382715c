#pragma once

#include <string>

namespace data {

class JsonValue;

/// A kind of enemy as the player meets it.
struct Enemy {
    Enemy() = default;
    explicit Enemy(const JsonValue& json);

    std::string Id;
    /// The name of its `BlockType`.
    std::string EnumName;
    std::string Name;
};

} // namespace data

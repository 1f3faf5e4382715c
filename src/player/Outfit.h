#pragma once

#include "data/tables/OutfitType.h"

namespace player {

/// Which character is worn in a classic run. Each one bends a rule of the game; whoever owns that rule asks the gun.
class Outfit {
public:
    using Type = data::OutfitType;

    explicit Outfit(Type type = Type::NORMAL) : _type(type) {}

    Type OutfitType() const { return _type; }

private:
    Type _type = Type::NORMAL;
};

} // namespace player

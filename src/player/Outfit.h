#pragma once

namespace player {

/// Which character is worn in a classic run. Each one bends a rule of the game; whoever owns that rule asks the gun.
class Outfit {
public:
    enum class Type {
        NORMAL,
        OUTFIT_1,
        OUTFIT_2,
        OUTFIT_3,
        OUTFIT_4,
        OUTFIT_5,
        OUTFIT_6,
        OUTFIT_7,
        OUTFIT_8,
        OUTFIT_9,
        OUTFIT_10,
        OUTFIT_11,
    };

    explicit Outfit(Type type = Type::NORMAL) : _type(type) {}

    Type OutfitType() const { return _type; }

private:
    Type _type = Type::NORMAL;
};

} // namespace player

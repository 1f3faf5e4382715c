#pragma once

namespace data {

/// The ability that comes with a character's clothes.
enum class OutfitType {
    NORMAL = 0,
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

} // namespace data

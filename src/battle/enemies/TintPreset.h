#pragma once

#include "engine/core/Color.h"

namespace battle {

/// A colour to wash a kind's figure with, so that one drawing can serve several kinds.
enum class TintPreset { None, Red, Blue, Green, Yellow, Purple, Cyan, Orange, OrangeRed };

constexpr engine::Color ColorOf(TintPreset preset)
{
    switch (preset) {
    case TintPreset::Red:
        return {1.0f, 0.3f, 0.3f};
    case TintPreset::Blue:
        return {0.3f, 0.5f, 1.0f};
    case TintPreset::Green:
        return {0.3f, 1.0f, 0.4f};
    case TintPreset::Yellow:
        return {1.0f, 0.9f, 0.2f};
    case TintPreset::Purple:
        return {0.7f, 0.4f, 1.0f};
    case TintPreset::Cyan:
        return {0.3f, 0.9f, 1.0f};
    case TintPreset::Orange:
        return {1.0f, 0.6f, 0.2f};
    case TintPreset::OrangeRed:
        return {1.0f, 0.3f, 0.1f};
    default:
        return engine::Black;
    }
}

} // namespace battle

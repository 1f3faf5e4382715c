#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// How a value travels from its start to its end. `Step` stays at the start until the time is up.
enum class Ease : std::uint8_t {
    Linear,
    Step,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Makes the `Back` eases swing a tenth past their end.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The share of the way covered at time `t`: exactly 0 up to time 0, and exactly 1 from time 1 on.
float Eased(Ease ease, float t, float overshoot = DefaultOvershoot);

/// From the enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine

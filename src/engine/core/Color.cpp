/*
 * Reads hexadecimal colour text, refusing any that is not wholly hex digits after the '#'.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    if (error != std::errc{} || end != text.end()) {
        return std::nullopt;
    }
    switch (text.size()) {
    case 3:
        // Spreads the digits, then doubles each: 0xf80 becomes 0xf0800, and times 0x11 gives
        // 0xff8800.
        return Hex(((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11);
    case 6:
        return Hex(value);
    case 8:
        return Hex(value >> 8, float(value & 0xff) / 255.0f);
    default:
        return std::nullopt;
    }
}

} // namespace engine

/*
 * Reads the stored text as a flag or a number on each request. The Try methods tell an unfit text
 * from a real false or 0, which the plain readers do not.
 */
#include "platform/remote/RemoteConfigValue.h"

#include <charconv>
#include <cmath>
#include <strings.h>

namespace platform {

namespace {

template <class Number>
std::optional<Number> parse(const std::string& text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12abc" and an empty text both fail.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

std::int64_t RemoteConfigValue::LongValue() const
{
    // Whole numbers are tried first because a double cannot hold each one above 2^53.
    if (const auto exact = parse<std::int64_t>(_text)) {
        return *exact;
    }
    constexpr double Limit = 0x1p63;
    const double number = DoubleValue();
    // Casting a double outside the range is undefined, so "1e30" gives 0, while "1.9" gives 1.
    return std::abs(number) < Limit ? static_cast<std::int64_t>(number) : 0;
}

std::optional<bool> RemoteConfigValue::TryBoolean() const
{
    if (_text == "1" || ::strcasecmp(_text.c_str(), "true") == 0) {
        return true;
    }
    if (_text == "0" || ::strcasecmp(_text.c_str(), "false") == 0) {
        return false;
    }
    return std::nullopt;
}

std::optional<double> RemoteConfigValue::TryDouble() const
{
    const auto number = parse<double>(_text);
    // The parser accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace platform

#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plain text handling that never depends on the locale.
namespace foundation::StringHelper {

inline constexpr std::string_view Blanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view text, std::string_view characters = Blanks);
/// Only the ASCII letters change.
std::string ToLower(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// With commas between the thousands: "1,234,567".
std::string Grouped(int number);

/// A plainly written number, with an optional sign and blanks around it.
template <class Number>
std::optional<Number> TryParse(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace foundation::StringHelper

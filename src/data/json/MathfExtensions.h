#pragma once

#include <optional>
#include <string_view>

/// Reads numbers as a spreadsheet may have written them: with blanks around, a sign before or after, parentheses for a
/// negative value, group separators, a currency sign or an exponent. The locale plays no part.
namespace data::MathfExtensions {

std::optional<double> TryParseNumber(std::string_view text);

/// 0 for text that is not a whole number of 32 bits.
int parseInt(std::string_view text);
/// 0 for text that is not a number.
float parseFloat(std::string_view text);
/// True for "yes", "true", "y" and "1" in any case.
bool parseBool(std::string_view text);

} // namespace data::MathfExtensions

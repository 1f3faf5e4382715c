/*
 * Turns loosely formatted text into numbers and flags. `TryParseNumber` peels blanks, a currency
 * sign and a sign off the ends, drops the group separators and leaves the digits to
 * `StringHelper::TryParse`. `parseInt` and `parseFloat` build on it and fold every failure into 0,
 * so a caller that must tell a bad text from a real zero needs `TryParseNumber`.
 */
#include "data/json/MathfExtensions.h"

#include "foundation/utils/StringHelper.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace data::MathfExtensions {

namespace StringHelper = foundation::StringHelper;

namespace {

constexpr std::string_view CurrencySign = "¤";

/// Takes a mark, and the blanks next to it, off the front or the back.
bool stripFront(std::string_view& text, std::string_view mark)
{
    if (!text.starts_with(mark)) {
        return false;
    }
    text = StringHelper::Trim(text.substr(mark.size()));
    return true;
}

bool stripBack(std::string_view& text, std::string_view mark)
{
    if (!text.ends_with(mark)) {
        return false;
    }
    text = StringHelper::Trim(text.substr(0, text.size() - mark.size()));
    return true;
}

bool stripEither(std::string_view& text, std::string_view mark)
{
    // Stops after the first success, so "+5+" keeps its second plus.
    return stripFront(text, mark) || stripBack(text, mark);
}

/// Takes off at most one sign and tells whether it was a negative one.
bool stripSign(std::string_view& text)
{
    // Both ends are tested before either is cut, so an unmatched parenthesis stays in the text.
    if (text.starts_with('(') && text.ends_with(')')) {
        return stripFront(text, "(") && stripBack(text, ")");
    }
    // A plus that was removed ends the search: "+-5" becomes "-5", which the caller then rejects
    // for its first character.
    return !stripEither(text, "+") && stripEither(text, "-");
}

/// Commas group only the digits before the decimal point.
std::string withoutGroupSeparators(std::string_view text)
{
    // For "1,234.5e3" this is "1,234"; the rest, ".5e3", is appended unchanged. Without a point or
    // exponent it is the whole text.
    const std::string_view whole = text.substr(0, text.find_first_of(".eE"));
    std::string digits(whole);
    std::erase(digits, ',');
    return digits.append(text.substr(whole.size()));
}

} // namespace

std::optional<double> TryParseNumber(std::string_view text)
{
    text = StringHelper::Trim(text);
    const bool hadCurrency = stripEither(text, CurrencySign);
    const bool negative = stripSign(text);
    // The currency sign may stand outside or inside the sign: "¤-5" loses it above, "-¤5" only
    // here, once the minus is gone.
    if (!hadCurrency) {
        stripEither(text, CurrencySign);
    }
    // Keeps leftover signs and words such as "inf" from the parser. The cast is needed because
    // `std::isdigit` is undefined for negative char values.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    const std::optional<double> magnitude = StringHelper::TryParse<double>(withoutGroupSeparators(text));
    return magnitude && negative ? -*magnitude : magnitude;
}

int parseInt(std::string_view text)
{
    const double number = TryParseNumber(text).value_or(0.0);
    // Tested before the cast, since converting a double outside the range of int is undefined.
    // "1e3" gives 1000, while "2.5" gives 0 and not 2.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits && number == std::trunc(number) ? static_cast<int>(number) : 0;
}

float parseFloat(std::string_view text)
{
    const double number = TryParseNumber(text).value_or(0.0);
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0.0f;
}

bool parseBool(std::string_view text)
{
    const std::string lower = StringHelper::ToLower(text);
    return lower == "yes" || lower == "true" || lower == "y" || lower == "1";
}

} // namespace data::MathfExtensions

/*
 * Converts text between UTF-8 and UTF-16, splitting code points from U+10000 up into surrogate
 * pairs and joining them again.
 */
#include "data/json/Utf16.h"

#include "engine/core/Utf8.h"

namespace data::Utf16 {

namespace {

constexpr char32_t HighSurrogates = 0xd800;
constexpr char32_t LowSurrogates = 0xdc00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPaired = 0x10000;

bool isIn(char32_t unit, char32_t surrogates)
{
    return unit >= surrogates && unit < surrogates + SurrogateCount;
}

void appendCodePoint(char32_t code, std::string& text)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    // The number of continuation bytes, which carry six bits each.
    const int following = code < 0x800 ? 1 : (code < FirstPaired ? 2 : 3);
    // The shifted mask leaves the length marker in the low byte: 0xc0, 0xe0 or 0xf0. U+20AC has
    // two following bytes and becomes e2 82 ac.
    text += static_cast<char>((0xff80 >> following) | (code >> (6 * following)));
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3f));
    }
}

} // namespace

std::u16string FromUtf8(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        // Also removes what it read from the front of `text`, which is what ends the loop.
        const char32_t code = engine::TakeCodePoint(text);
        if (code < FirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xf600 after the subtraction, which gives d83d here and de00 below.
            units += static_cast<char16_t>(HighSurrogates + (code - FirstPaired) / SurrogateCount);
            units += static_cast<char16_t>(LowSurrogates + (code - FirstPaired) % SurrogateCount);
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units)
{
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // The bounds test comes before the look ahead, so a high half at the very end counts as
        // unpaired.
        if (isIn(code, HighSurrogates) && i + 1 < units.size() && isIn(units[i + 1], LowSurrogates)) {
            ++i;
            code = FirstPaired + (code - HighSurrogates) * SurrogateCount + (units[i] - LowSurrogates);
        } else if (isIn(code, HighSurrogates) || isIn(code, LowSurrogates)) {
            code = engine::ReplacementCharacter;
        }
        appendCodePoint(code, text);
    }
    return text;
}

} // namespace data::Utf16

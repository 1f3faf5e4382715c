#include "data/json/Utf16.h"

#include <bit>

namespace data::Utf16 {

namespace {

constexpr char32_t Replacement = 0xfffd;
constexpr char32_t HighSurrogates = 0xd800;
constexpr char32_t LowSurrogates = 0xdc00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10ffff;

bool isIn(char32_t unit, char32_t surrogates)
{
    return unit >= surrogates && unit < surrogates + SurrogateCount;
}

char32_t takeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t code = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            return Replacement;
        }
        code = (code << 6) | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code <= LastCodePoint ? code : Replacement;
}

void appendCodePoint(char32_t code, std::string& text)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int following = code < 0x800 ? 1 : (code < FirstPaired ? 2 : 3);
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
        const char32_t code = takeCodePoint(text);
        if (code < FirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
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
        if (isIn(code, HighSurrogates) && i + 1 < units.size() && isIn(units[i + 1], LowSurrogates)) {
            ++i;
            code = FirstPaired + (code - HighSurrogates) * SurrogateCount + (units[i] - LowSurrogates);
        } else if (isIn(code, HighSurrogates) || isIn(code, LowSurrogates)) {
            code = Replacement;
        }
        appendCodePoint(code, text);
    }
    return text;
}

} // namespace data::Utf16

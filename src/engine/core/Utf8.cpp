/*
 * Decodes, counts and cuts UTF-8 text by its lead bytes, yielding the replacement character for
 * bytes it rejects rather than failing.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine {

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The lead's high ones give the length: 0xe2 has three, so two continuation bytes follow, and
    // e2 82 ac becomes 0x20ac.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return ReplacementCharacter;
    }
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            // The offending byte stays in the text, since it may begin the next character.
            return ReplacementCharacter;
        }
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xd800 && code < 0xe000;
    return code < 0x80 || code > 0x10ffff || isSurrogate ? ReplacementCharacter : code;
}

std::size_t CountCharacters(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a start byte uses up the count, so the cut never splits a character; a count of 0
        // stops at the first one.
        if (StartsCharacter(text[i]) && count-- == 0) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace engine

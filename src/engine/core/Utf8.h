#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Stands for bytes that are no character.
inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Removes the first character from a UTF-8 text, which must not be empty.
char32_t TakeCodePoint(std::string_view& text);

/// Whether the byte begins a character of a UTF-8 text, rather than continuing one.
constexpr bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

/// The characters of a UTF-8 text, counted by the bytes that begin them.
std::size_t CountCharacters(std::string_view text);
/// The text up to its character number `count`: all of it when it has no more.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

} // namespace engine

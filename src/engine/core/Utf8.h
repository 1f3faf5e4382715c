#pragma once

#include <string_view>

namespace engine {

/// Stands for bytes that are no character.
inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Removes the first character from a UTF-8 text, which must not be empty.
char32_t TakeCodePoint(std::string_view& text);

} // namespace engine

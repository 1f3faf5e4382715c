#pragma once

#include <string>
#include <string_view>

/// JSON escapes count in UTF-16 units while the game's texts are UTF-8. Whatever is malformed becomes U+FFFD.
namespace data::Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);

} // namespace data::Utf16

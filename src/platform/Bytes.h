#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A string's bytes as C libraries want them.
inline const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* WritableBytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace platform

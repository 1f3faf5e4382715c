#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// AES-256 in CBC mode with PKCS#7 padding. A key or IV of the wrong size throws `std::invalid_argument`.
class Aes {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;

    /// One block from the secure random source.
    static std::string NewIv();
    static std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
    /// Nothing when the length or the padding does not check out.
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);
};

} // namespace platform

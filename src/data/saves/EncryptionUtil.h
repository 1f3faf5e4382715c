#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace data {

/// The container of the save files: Base64 of a fresh IV followed by the text in AES under the setting "save_key".
class EncryptionUtil {
public:
    /// Throws `std::invalid_argument` for an empty text.
    static std::string Encrypt(std::string_view plainText);
    /// Nothing when the text is not such a container, or was made with another key.
    static std::optional<std::string> Decrypt(std::string_view cipherText);
};

} // namespace data

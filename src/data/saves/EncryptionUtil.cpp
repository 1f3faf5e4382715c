/*
 * Packs save text for storage and unpacks it again, reporting unusable input as nullopt and not by
 * an exception of its own.
 */
#include "data/saves/EncryptionUtil.h"

#include "platform/Aes.h"
#include "platform/Base64.h"
#include "platform/Settings.h"

#include <stdexcept>

namespace data {

using platform::Aes;

std::string EncryptionUtil::Encrypt(std::string_view plainText)
{
    if (plainText.empty()) {
        throw std::invalid_argument("plainText is empty");
    }
    const std::string iv = Aes::NewIv();
    return platform::Base64::Encode(iv + Aes::Encrypt(plainText, platform::Settings::SaveKey(), iv));
}

std::optional<std::string> EncryptionUtil::Decrypt(std::string_view cipherText)
{
    const std::optional<std::string> decoded = platform::Base64::Decode(cipherText);
    // An IV and one cipher block are the least that can hold text: with AES's 16-byte blocks, 31
    // bytes are refused and 32 go on.
    if (!decoded || decoded->size() < 2 * Aes::BlockSize) {
        return std::nullopt;
    }
    const std::string_view bytes = *decoded;
    auto text =
        Aes::Decrypt(bytes.substr(Aes::BlockSize), platform::Settings::SaveKey(), bytes.substr(0, Aes::BlockSize));

    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // A leading UTF-8 mark is dropped so that callers get the bare text.
    if (text && text->starts_with(ByteOrderMark)) {
        text->erase(0, ByteOrderMark.size());
    }
    return text;
}

} // namespace data

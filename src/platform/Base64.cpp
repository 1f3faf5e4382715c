/*
 * Wraps OpenSSL's block functions, which work in whole groups of 3 bytes and 4 digits, and
 * corrects the lengths around them.
 */
#include "platform/Base64.h"

#include "platform/Bytes.h"

#include <algorithm>
#include <openssl/evp.h>

namespace platform {

std::string Base64::Encode(std::string_view bytes)
{
    // The extra byte is for the zero that the library writes at the end: 4 bytes need 8 digits and
    // a buffer of 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return std::string_view(" \t\r\n").find(digit) != std::string_view::npos; });
    // Counts from the first "=" to the end: 2 for "TQ==", 0 without any. "AB=C" also gives 2, but
    // fails on its last digit.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) {
        return std::nullopt;
    }

    // The library decodes the padding as zero bytes.
    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(digits), static_cast<int>(digits.size()));
    if (size != static_cast<int>(bytes.size())) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace platform

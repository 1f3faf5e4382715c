/*
 * Both directions go through `run`, which drives OpenSSL's cipher in one pass over the whole
 * input. It throws for a key or IV of the wrong size and returns nothing when the library refuses;
 * `Encrypt` makes an exception of that, while `Decrypt` leaves it to the caller as bad input.
 */
#include "platform/Aes.h"

#include "platform/Bytes.h"

#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace platform {

namespace {

// The values are those that `EVP_CipherInit` takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<std::string> run(Direction direction, std::string_view input, std::string_view key, std::string_view iv)
{
    if (key.size() != Aes::KeySize || iv.size() != Aes::BlockSize) {
        throw std::invalid_argument("The AES key or IV has the wrong size");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owned(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owned.get();
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32. The string is cut to the real length at the end.
    std::string output(input.size() + Aes::BlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit(context, EVP_aes_256_cbc(), BytesOf(key), BytesOf(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context, WritableBytesOf(output), &body, BytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context, WritableBytesOf(output) + body, &tail)) {
        // The HTTP client shares the library's list of errors.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Aes::NewIv()
{
    std::string iv(BlockSize, '\0');
    // Failure may be 0 or negative, so the result is compared with 1.
    if (RAND_bytes(WritableBytesOf(iv), BlockSize) != 1) {
        throw std::runtime_error("The secure random source failed");
    }
    return iv;
}

std::string Aes::Encrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    auto cipher = run(Direction::Encrypt, plain, key, iv);
    if (!cipher) {
        throw std::runtime_error("AES is not available");
    }
    return std::move(*cipher);
}

std::optional<std::string> Aes::Decrypt(std::string_view cipher, std::string_view key, std::string_view iv)
{
    return run(Direction::Decrypt, cipher, key, iv);
}

} // namespace platform

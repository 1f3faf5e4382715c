/*
 * Puts the optional cipher between a record's JSON text and the guarded file: a read deciphers
 * before it hands the text on, and a write enciphers first.
 */
#include "data/saves/SaveFile.h"

#include "data/saves/EncryptionUtil.h"
#include "platform/DataFolder.h"

#include <stdexcept>

namespace data {

SaveFile::SaveFile(std::string_view fileName, bool useEncrypt)
    : _file(platform::DataFolder::PathOf(fileName)), _useEncrypt(useEncrypt)
{
}

SaveFile::Reading SaveFile::Read(const std::function<void(const std::string&)>& understand)
{
    return _file.Read([&](const std::string& content) {
        const std::optional<std::string> json = _useEncrypt ? EncryptionUtil::Decrypt(content) : content;
        if (!json) {
            // Thrown inside the file's own reader, so that it is handled there like text that
            // `understand` rejects.
            throw std::runtime_error("it cannot be deciphered");
        }
        understand(*json);
    });
}

bool SaveFile::Write(const std::string& json)
{
    return _file.Write(_useEncrypt ? EncryptionUtil::Encrypt(json) : json);
}

} // namespace data

#pragma once

#include "platform/GuardedFile.h"

namespace data {

/// One file of the data folder that holds a record's JSON text, enciphered or plain.
class SaveFile {
public:
    using Reading = platform::GuardedFile::Reading;

    SaveFile(std::string_view fileName, bool useEncrypt);

    /// `understand` throws a `std::runtime_error` for text that is not the record. A damaged file is kept aside.
    Reading Read(const std::function<void(const std::string&)>& understand);
    /// A failure is logged and leaves the old file whole.
    bool Write(const std::string& json);

private:
    platform::GuardedFile _file;
    bool _useEncrypt = true;
};

} // namespace data

#pragma once

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

namespace platform {

/// A list of records that a local service keeps as JSON in the data folder. A damaged file is kept aside and counts as
/// empty.
template <class T>
class RecordListFile {
public:
    explicit RecordListFile(std::string_view name) : _path(DataFolder::PathOf(name))
    {
        try {
            engine::FromJson(engine::Json::Parse(ReadFile(_path).value_or("[]"), name), _records);
        } catch (const std::runtime_error& error) {
            engine::Log::Warning("{}; starting anew", error.what());
            engine::Guarded([&] { KeepDamagedCopy(_path); });
            _records.clear();
        }
    }

    const std::vector<T>& Records() const { return _records; }

    /// Lets `edit` change the list and writes it. Throws `FileError`, and then nothing has changed.
    void Change(const std::function<void(std::vector<T>&)>& edit)
    {
        std::vector<T> changed = _records;
        edit(changed);
        WriteFile(_path, engine::ToJson(changed).Dump(true));
        _records = std::move(changed);
    }

private:
    std::filesystem::path _path;
    std::vector<T> _records;
};

} // namespace platform

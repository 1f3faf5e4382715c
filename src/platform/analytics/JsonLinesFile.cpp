/*
 * Appends time-stamped JSON lines to a journal that is opened on the first write and rotated when
 * full. A file error ends the writing for the life of the object.
 */
#include "platform/analytics/JsonLinesFile.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "platform/DataFolder.h"

namespace platform {

namespace fs = std::filesystem;

JsonLinesFile::JsonLinesFile(std::string name, std::uintmax_t limitBytes) : _name(std::move(name)), _limit(limitBytes)
{
}

void JsonLinesFile::Append(engine::Json::Object members)
{
    if (_failed) {
        return;
    }
    // Put in front of the caller's members, so that each line starts with it.
    members.insert(members.begin(), {"time", engine::DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")});
    const std::string line = engine::Json(std::move(members)).Dump() + '\n';

    try {
        if (!_file || _file->IsRemoved()) {
            _file.reset();
            _file.emplace(open(false));
        }
        // An empty file takes even a line longer than the limit, since rotating would not help.
        // With a limit of 1000, 950 bytes and a line of 60 rotate first.
        if (_file->Size() > 0 && _file->Size() + line.size() > _limit) {
            rotate();
        }
        _file->Append(line);
    } catch (const FileError& error) {
        _failed = true;
        _file.reset();
        engine::Log::Warning("[Platform] Cannot write {}; its lines are dropped. {}", _name, error.what());
    }
}

AppendedFile JsonLinesFile::open(bool anew) const
{
    const fs::path path = DataFolder::PathOf(_name);
    if (IsTakenByOther(path)) {
        engine::Log::Warning("[Platform] {} is not a file; it is kept as {}", _name, KeepDamagedCopy(path).string());
    }
    return AppendedFile(path, anew);
}

void JsonLinesFile::rotate()
{
    // Closed before the renaming, so that no later line goes to the old file.
    _file.reset();
    // Should the renaming fail, emptying still keeps the bound.
    std::error_code ignored;
    fs::rename(DataFolder::PathOf(_name), DataFolder::PathOf(_name + ".1"), ignored);
    _file.emplace(open(true));
}

} // namespace platform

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
    members.insert(members.begin(), {"time", engine::DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")});
    const std::string line = engine::Json(std::move(members)).Dump() + '\n';

    if (!_stream.is_open()) {
        open();
    }
    if (_size > 0 && _size + line.size() > _limit) {
        rotate();
    }
    _stream << line << std::flush;
    _size += line.size();
    if (!_stream) {
        _failed = true;
        engine::Log::Warning("[Platform] Cannot write {}; its lines are dropped", _name);
    }
}

void JsonLinesFile::open()
{
    const fs::path path = DataFolder::PathOf(_name);
    _stream.open(path, std::ios::app);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    _size = error ? 0 : size;
}

void JsonLinesFile::rotate()
{
    const fs::path path = DataFolder::PathOf(_name);
    _stream.close();
    // Should the renaming fail, truncating still keeps the bound.
    std::error_code ignored;
    fs::rename(path, DataFolder::PathOf(_name + ".1"), ignored);
    _stream.open(path, std::ios::trunc);
    _size = 0;
}

} // namespace platform

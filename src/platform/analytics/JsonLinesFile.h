#pragma once

#include "engine/core/Json.h"
#include "platform/Files.h"

#include <filesystem>
#include <optional>

namespace platform {

/// A journal in the data folder: one JSON object a line, each led by its "time". A full file becomes "<name>.1" and
/// replaces the one before, so that the two never hold much more than twice the limit. What takes the journal's name
/// and is no file, such as a pipe or a link, is kept aside as a damaged file; one that is removed starts again. A
/// folder that cannot be written costs one warning and the lines, never the game.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultLimit = 256 * 1024;

    explicit JsonLinesFile(std::string name, std::uintmax_t limitBytes = DefaultLimit);

    void Append(engine::Json::Object members);

private:
    AppendedFile open(bool anew) const;
    void rotate();

    std::string _name;
    std::uintmax_t _limit = 0;
    std::optional<AppendedFile> _file;
    bool _failed = false;
};

} // namespace platform

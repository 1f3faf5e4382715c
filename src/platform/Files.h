#pragma once

#include "platform/FileDescriptor.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// One of the player's files or their folder cannot be used. The message names it and says why.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The player's files are regular files. The functions below never follow a link nor wait for a pipe: a name that
// something else has taken is a `FileError`.

/// The whole file, or nothing when there is none. Throws `FileError` for one that is unreadable or absurdly large.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that, whenever the game is killed or the power fails, it has its old or its new content.
/// Throws `FileError`, leaving the old content. A data folder that has gone is made again first.
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// A file that grows at its end, such as a journal. It is made if there is none.
class AppendedFile {
public:
    /// `anew` empties it first. A data folder that has gone is made again first. Throws `FileError`.
    AppendedFile(std::filesystem::path path, bool anew);

    std::uintmax_t Size() const { return _size; }
    /// Whether the file has lost its name, as when its folder is removed, so that what is added is lost.
    bool IsRemoved() const;
    /// Throws `FileError`.
    void Append(std::string_view text);

private:
    std::filesystem::path _path;
    FileDescriptor _file;
    std::uintmax_t _size = 0;
};

/// Whether the name is taken by something that is not a file: a link, a pipe, a folder or a device.
bool IsTakenByOther(const std::filesystem::path& path);

/// How many copies of one damaged file are kept at most.
inline constexpr int KeptDamagedCopies = 3;

/// Keeps a copy of a file beside it as "name.damaged", unless "name.damaged", "name.damaged.1" or "name.damaged.2"
/// already has this content. What cannot be read as a file moves to that name instead. The copies that were there move
/// one name on, and the oldest of three gives way. Returns the copy's path; throws `FileError`.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& path);

} // namespace platform

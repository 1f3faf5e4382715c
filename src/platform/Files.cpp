/*
 * Reads, replaces and appends to files, and keeps copies of damaged ones. Files are opened without
 * following a link in the last part of the path, and `requireFile` turns away what is not a
 * regular file. `WriteFile` fills a temporary file and renames it, so a reader finds the old
 * content or the new. Both ways of writing try once more if the data folder had gone and could be
 * made again.
 */
#include "platform/Files.h"

#include "platform/DataFolder.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr off_t LargestFile = 16 << 20;
constexpr mode_t PrivateFile = S_IRUSR | S_IWUSR;
// Without O_NONBLOCK, a pipe in the file's place would hang the game until someone read it.
constexpr int Guarded = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;

// The default is read where `fail` is called, so any call in between that may change `errno`
// requires a saved value.
[[noreturn]] void fail(std::string_view verb, const fs::path& path, int error = errno)
{
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::strerror(error)));
}

[[noreturn]] void failOnOther(std::string_view verb, const fs::path& path, std::string_view what)
{
    throw FileError(fmt::format("Cannot {} {}: it is {}", verb, path.string(), what));
}

/// Throws unless `open` gave a regular file. Returns its size.
off_t requireFile(const FileDescriptor& file, std::string_view verb, const fs::path& path)
{
    // Relies on `errno` from `open`, so nothing may come between the two calls.
    if (!file.IsOpen() && errno == ELOOP) {
        failOnOther(verb, path, "a link");
    }
    struct stat status = {};
    if (!file.IsOpen() || ::fstat(file.Number(), &status) != 0) {
        fail(verb, path);
    }
    if (!S_ISREG(status.st_mode)) {
        failOnOther(verb, path, "not a file");
    }
    return status.st_size;
}

// A write may take only part of the content, hence the loop. The content must be on the disk
// before the caller renames the file, or a power cut could leave the new name on an incomplete
// one.
bool writeToDisk(const FileDescriptor& file, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.Number(), content.data(), content.size()));
        if (written < 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.Number()) == 0;
}

std::optional<std::string> readIfPossible(const fs::path& path)
{
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | Guarded));
    // A missing file is an ordinary answer; any other failure throws.
    if (!file.IsOpen() && errno == ENOENT) {
        return std::nullopt;
    }
    if (requireFile(file, "read", path) > LargestFile) {
        fail("read", path, EFBIG);
    }

    std::string content;
    std::array<char, 16384> buffer{};
    // Zero ends the loop at the end of the file; -1 enters it and throws.
    while (const ssize_t count = TEMP_FAILURE_RETRY(::read(file.Number(), buffer.data(), buffer.size()))) {
        if (count < 0) {
            fail("read", path);
        }
        content.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void WriteFile(const fs::path& path, std::string_view content)
{
    // Beside the target, since a rename cannot cross file systems.
    const std::string temporary = path.string() + ".tmp";
    // One may be left from a run that was killed.
    ::unlink(temporary.c_str());
    const auto create = [&] {
        return FileDescriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | Guarded, PrivateFile));
    };
    FileDescriptor file = create();
    // With O_CREAT, ENOENT points to a missing folder, not a missing file.
    if (!file.IsOpen() && errno == ENOENT && DataFolder::MakeAgainIfGone(path.parent_path())) {
        file = create();
    }
    if (!file.IsOpen() || !writeToDisk(file, content) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved because `unlink` may change it before the message is made.
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("write", path, error);
    }

    // Makes the new name last too, where the file system allows it.
    const FileDescriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) {
        ::fsync(folder.Number());
    }
}

AppendedFile::AppendedFile(fs::path path, bool anew) : _path(std::move(path)), _file(-1)
{
    const auto open = [&] {
        const int flags = O_WRONLY | O_APPEND | O_CREAT | (anew ? O_TRUNC : 0) | Guarded;
        return FileDescriptor(::open(_path.c_str(), flags, PrivateFile));
    };
    _file = open();
    if (!_file.IsOpen() && errno == ENOENT && DataFolder::MakeAgainIfGone(_path.parent_path())) {
        _file = open();
    }
    // Appending goes on from the length found: a kept file of 500 bytes counts from 500, one begun
    // anew from 0.
    _size = static_cast<std::uintmax_t>(requireFile(_file, "write", _path));
}

// No links means that the name was deleted while the descriptor still works, so further text would
// go to a file nobody can find. A renamed file keeps its link and does not count.
bool AppendedFile::IsRemoved() const
{
    struct stat status = {};
    return ::fstat(_file.Number(), &status) == 0 && status.st_nlink == 0;
}

void AppendedFile::Append(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(_file.Number(), text.data(), text.size()));
        if (written < 0) {
            fail("write", _path);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
        // Counted for each part, so the size stays right if a later part throws.
        _size += static_cast<std::uintmax_t>(written);
    }
}

bool IsTakenByOther(const fs::path& path)
{
    std::error_code ignored;
    // Looks at the link itself, so a link counts as taken even if it leads to a regular file. A
    // path with nothing there does not.
    const fs::file_status status = fs::symlink_status(path, ignored);
    return fs::exists(status) && !fs::is_regular_file(status);
}

namespace {

fs::path damagedCopyName(const fs::path& path, int number)
{
    return number == 0 ? fs::path(path.string() + ".damaged")
                       : fs::path(fmt::format("{}.damaged.{}", path.string(), number));
}

} // namespace

// Returns the name of the copy. A readable file stays in place and is copied; an unreadable one is
// moved. If there is nothing at the path, the rename fails and this throws.
fs::path KeepDamagedCopy(const fs::path& path)
{
    const std::optional<std::string> content = readIfPossible(path);
    std::error_code ignored;
    const auto exists = [&](const fs::path& copy) { return fs::exists(fs::symlink_status(copy, ignored)); };
    // Looks for an equal copy first, so that keeping the same damage again does not push out older
    // copies.
    for (int number = 0; number < KeptDamagedCopies; ++number) {
        const fs::path copy = damagedCopyName(path, number);
        if (content && exists(copy) && readIfPossible(copy) == content) {
            return copy;
        }
    }

    // The older copies move one name on, and the oldest of a full set gives way.
    for (int number = KeptDamagedCopies - 1; number > 0; --number) {
        // Goes from the highest number down, so that each name is free or may be given up when a
        // copy moves there: ".damaged.1" becomes ".damaged.2" before ".damaged" becomes
        // ".damaged.1".
        const fs::path older = damagedCopyName(path, number - 1);
        if (exists(older) && ::rename(older.c_str(), damagedCopyName(path, number).c_str()) != 0) {
            fail("keep a copy of", path);
        }
    }
    const fs::path copy = damagedCopyName(path, 0);
    // What cannot even be read as a file moves aside whole, so that its name is free for a new file.
    if (content) {
        WriteFile(copy, *content);
    } else if (::rename(path.c_str(), copy.c_str()) != 0) {
        fail("keep a copy of", path);
    }
    return copy;
}

} // namespace platform

#include "platform/Files.h"

#include "platform/FileDescriptor.h"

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

[[noreturn]] void fail(std::string_view verb, const fs::path& path, int error = errno)
{
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::strerror(error)));
}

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
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.IsOpen() && errno == ENOENT) {
        return std::nullopt;
    }
    struct stat status = {};
    if (!file.IsOpen() || ::fstat(file.Number(), &status) != 0) {
        fail("read", path);
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileError(fmt::format("Cannot read {}: it is not a file", path.string()));
    }
    if (status.st_size > LargestFile) {
        fail("read", path, EFBIG);
    }

    std::string content;
    std::array<char, 16384> buffer{};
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
    const std::string temporary = path.string() + ".tmp";
    // One may be left from a run that was killed.
    ::unlink(temporary.c_str());
    const FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen() || !writeToDisk(file, content) || ::rename(temporary.c_str(), path.c_str()) != 0) {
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

namespace {

fs::path damagedCopyName(const fs::path& path, int number)
{
    return number == 0 ? fs::path(path.string() + ".damaged")
                       : fs::path(fmt::format("{}.damaged.{}", path.string(), number));
}

} // namespace

fs::path KeepDamagedCopy(const fs::path& path)
{
    const std::optional<std::string> content = readIfPossible(path);
    std::error_code ignored;
    const auto exists = [&](const fs::path& copy) { return fs::exists(fs::symlink_status(copy, ignored)); };
    for (int number = 0; number < KeptDamagedCopies; ++number) {
        const fs::path copy = damagedCopyName(path, number);
        if (exists(copy) && (content ? readIfPossible(copy) == content : fs::equivalent(path, copy, ignored))) {
            return copy;
        }
    }

    // The older copies move one name on, and the oldest of a full set gives way.
    for (int number = KeptDamagedCopies - 1; number > 0; --number) {
        const fs::path older = damagedCopyName(path, number - 1);
        if (exists(older) && ::rename(older.c_str(), damagedCopyName(path, number).c_str()) != 0) {
            fail("keep a copy of", path);
        }
    }
    const fs::path copy = damagedCopyName(path, 0);
    // What cannot even be read gets a second name, which keeps it when the first is given to a new file.
    if (content) {
        WriteFile(copy, *content);
    } else if (::link(path.c_str(), copy.c_str()) != 0) {
        fail("keep a copy of", path);
    }
    return copy;
}

} // namespace platform

#include "platform/DataFolder.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "platform/FileDescriptor.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

struct OpenFolder {
    fs::path path;
    /// Holds the lock, which the system releases however the game ends.
    std::optional<FileDescriptor> descriptor;
};

fs::path pathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path DataFolder::Default()
{
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "hestral";
    }
    if (const fs::path home = pathFromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share/hestral";
    }
    throw FileError("There is no data folder: neither XDG_DATA_HOME nor HOME is set");
}

const fs::path& DataFolder::Path()
{
    const fs::path& path = engine::Shared<OpenFolder>().path;
    if (path.empty()) {
        throw engine::InvalidOperation("The data folder was used before the platform was started");
    }
    return path;
}

void DataFolder::open(const fs::path& path)
{
    const auto unusable = [&](std::string_view reason) {
        return FileError(fmt::format("Cannot use the data folder '{}': {}", path.string(), reason));
    };
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        throw unusable(error.message());
    }

    auto& folder = engine::Shared<OpenFolder>();
    const auto& descriptor = folder.descriptor.emplace(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen() || ::access(path.c_str(), W_OK | X_OK) != 0) {
        throw unusable(std::strerror(errno));
    }
    // A file system that has no locks is no reason not to play.
    if (::flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(fmt::format("Hestral is already running on the data folder '{}'", path.string()));
    }
    folder.path = fs::absolute(path);
}

} // namespace platform

#include "platform/DataFolder.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "platform/FileDescriptor.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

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

FileError unusable(const fs::path& path, std::string_view reason)
{
    return FileError(fmt::format("Cannot use the data folder '{}': {}", path.string(), reason));
}

/// Only the player may look into a folder that the game makes; one that was there keeps its permissions.
void makeFolder(const fs::path& path)
{
    if (path.has_parent_path()) {
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error) {
            throw unusable(path, error.message());
        }
    }
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        throw unusable(path, std::strerror(errno));
    }
}

/// Opens the folder and takes its lock.
void hold(OpenFolder& folder, const fs::path& path)
{
    const auto& descriptor = folder.descriptor.emplace(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen() || ::access(path.c_str(), W_OK | X_OK) != 0) {
        throw unusable(path, std::strerror(errno));
    }
    // A file system that has no locks is no reason not to play.
    if (::flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(fmt::format("Hestral is already running on the data folder '{}'", path.string()));
    }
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

bool DataFolder::MakeAgainIfGone(const fs::path& folder)
{
    auto& open = engine::Shared<OpenFolder>();
    std::error_code ignored;
    if (open.path.empty() || folder != open.path || fs::exists(fs::symlink_status(folder, ignored))) {
        return false;
    }
    try {
        makeFolder(folder);
        hold(open, folder);
    } catch (const FileError& error) {
        engine::Log::Error("[Files] The data folder has been removed and is not made again. {}", error.what());
        return false;
    }
    engine::Log::Warning("[Files] The data folder {} has been removed while the game ran, and is made again",
                         folder.string());
    return true;
}

void DataFolder::open(const fs::path& path)
{
    makeFolder(path);
    auto& folder = engine::Shared<OpenFolder>();
    hold(folder, path);
    // As the files' names are joined to it, so that their folder is this path again.
    folder.path = (fs::absolute(path) / "").parent_path();
}

} // namespace platform

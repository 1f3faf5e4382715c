/*
 * Guards one file by a single flag, `_holdsUnkeptDamage`, that says damaged content still has no
 * copy. `Read` raises the flag when the content cannot be read or understood, and tries to make
 * the copy at once. `Write` goes through `keepAside` first, so a copy that failed earlier is tried
 * again, and while it keeps failing the file is not replaced.
 */
#include "platform/GuardedFile.h"

#include "engine/core/Log.h"
#include "platform/Files.h"

namespace platform {

using engine::Log;

GuardedFile::Reading GuardedFile::Read(const std::function<void(const std::string&)>& understand)
{
    try {
        const std::optional<std::string> content = ReadFile(_path);
        if (!content) {
            return Reading::Missing;
        }
        understand(*content);
        return Reading::Intact;
    } catch (const std::runtime_error& error) {
        Log::Warning("[Files] {} is damaged ({})", _path.string(), error.what());
    }

    // Raised before the attempt, so that a failed copy leaves it standing for `Write`.
    _holdsUnkeptDamage = true;
    try {
        keepAside();
    } catch (const FileError& error) {
        Log::Error("[Files] {}", error.what());
    }
    return Reading::Damaged;
}

bool GuardedFile::Write(std::string_view content)
{
    try {
        keepAside();
        WriteFile(_path, content);
        return true;
    } catch (const FileError& error) {
        Log::Error("[Files] {}", error.what());
        return false;
    }
}

void GuardedFile::keepAside()
{
    std::error_code ignored;
    if (_holdsUnkeptDamage && std::filesystem::exists(std::filesystem::symlink_status(_path, ignored))) {
        Log::Warning("[Files] The damaged file is kept as {}", KeepDamagedCopy(_path).string());
    }
    // Not reached when `KeepDamagedCopy` throws, so the flag falls only once the copy exists or
    // the name is gone.
    _holdsUnkeptDamage = false;
}

} // namespace platform

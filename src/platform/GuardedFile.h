#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// A file of the player's that the game must be able to start without, and must never destroy: what cannot be
/// understood is kept aside before anything replaces it, and failures are logged instead of thrown.
class GuardedFile {
public:
    enum class Reading { Intact, Missing, Damaged };

    explicit GuardedFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// Hands the content to `understand`, which throws a `std::runtime_error` if it is no good.
    Reading Read(const std::function<void(const std::string&)>& understand);
    /// False, with the old content still whole, when it cannot be written.
    bool Write(std::string_view content);

private:
    void keepAside();

    std::filesystem::path _path;
    bool _holdsUnkeptDamage = false;
};

} // namespace platform

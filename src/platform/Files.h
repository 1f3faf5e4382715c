#pragma once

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

/// The whole file, or nothing when there is none. Throws `FileError` for one that is unreadable or absurdly large.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that, whenever the game is killed or the power fails, it has its old or its new content.
/// Throws `FileError`, leaving the old content.
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// How many copies of one damaged file are kept at most.
inline constexpr int KeptDamagedCopies = 3;

/// Keeps a copy of a file beside it as "name.damaged", unless "name.damaged", "name.damaged.1" or "name.damaged.2"
/// already has this content. The copies that were there move one name on, and the oldest of three gives way. Returns
/// the copy's path; throws `FileError`.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& path);

} // namespace platform

#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The folder of the player's files. One running game holds it at a time.
class DataFolder {
public:
    /// $XDG_DATA_HOME/hestral, or ~/.local/share/hestral. Throws `FileError` when neither variable is set.
    static std::filesystem::path Default();

    static const std::filesystem::path& Path();
    static std::filesystem::path PathOf(std::string_view fileName) { return Path() / fileName; }

    /// Makes the folder again, and holds it, if it is this data folder and has been removed while the game runs. True
    /// when it did; logged.
    static bool MakeAgainIfGone(const std::filesystem::path& folder);

private:
    friend class Platform;

    static void open(const std::filesystem::path& path);
};

} // namespace platform

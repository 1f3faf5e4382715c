#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The shipped files, by their path below resources/: "Data/General/Shuriken.json".
class Resources {
public:
    /// The folder named by HESTRAL_RESOURCES, else the one installed with the program or of the tree it was built in.
    static const std::filesystem::path& Root();
    /// Uses another folder for as long as this engine runs.
    static void SetRoot(std::filesystem::path root);

    /// Throws `ResourceError` for a path that would leave the folder.
    static std::filesystem::path PathOf(std::string_view path);
    static bool Exists(std::string_view path);
    static std::optional<std::string> TryRead(std::string_view path);
    /// Throws `ResourceError` when the file cannot be read.
    static std::string Read(std::string_view path);
    /// The files with that ending anywhere below a folder: sorted, relative to it, and without the ending.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);
};

} // namespace engine

/*
 * Finds the resources folder once, on first need, and resolves resource paths against it. The
 * result is kept in a shared object that lasts as long as the engine. Checking, reading and
 * listing all go through the same path check, so each of them throws for a path that leads out of
 * the folder.
 */
#include "engine/core/Resources.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Location {
    fs::path root;
};

fs::path findRoot()
{
    if (const char* chosen = std::getenv("HESTRAL_RESOURCES")) {
        return chosen;
    }
    // Searched from the program's own folder, so the working directory does not matter; the first
    // candidate that exists wins.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* candidate : {"../share/games/hestral", "../../resources", "../resources"}) {
        if (fs::is_directory(programFolder / candidate)) {
            return fs::canonical(programFolder / candidate);
        }
    }
    throw ResourceError(fmt::format("No resources folder was found near {}", programFolder.string()));
}

} // namespace

const fs::path& Resources::Root()
{
    fs::path& root = Shared<Location>().root;
    if (root.empty()) {
        root = findRoot();
    }
    return root;
}

void Resources::SetRoot(fs::path root)
{
    // An empty path makes the next `Root` call search again.
    Shared<Location>().root = std::move(root);
}

fs::path Resources::PathOf(std::string_view path)
{
    // Normalised first, so that "Data/../../x" shows itself as "../x" and is refused, while
    // "Data/../x" passes as "x". An absolute path would replace the root when joined to it.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        throw ResourceError(fmt::format("The resource path '{}' leaves the resources folder", path));
    }
    return Root() / relative;
}

bool Resources::Exists(std::string_view path)
{
    std::error_code ignored;
    return fs::is_regular_file(PathOf(path), ignored);
}

std::optional<std::string> Resources::TryRead(std::string_view path)
{
    if (!Exists(path)) {
        return std::nullopt;
    }
    const std::ifstream file(PathOf(path), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::string Resources::Read(std::string_view path)
{
    if (auto text = TryRead(path)) {
        return std::move(*text);
    }
    throw ResourceError(fmt::format("The resource '{}' is missing or unreadable", path));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view ending)
{
    const fs::path base = PathOf(folder);
    std::vector<std::string> names;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(base, missing)) {
        const std::string name = entry.path().lexically_relative(base).generic_string();
        if (entry.is_regular_file() && name.ends_with(ending)) {
            // With the ending ".json", "General/Shuriken.json" is listed as "General/Shuriken".
            names.push_back(name.substr(0, name.size() - ending.size()));
        }
    }
    // Directories are walked in no specified order.
    std::ranges::sort(names);
    return names;
}

} // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devtools {

/// A tool as the command line names it, and the scene that it opens.
struct Tool {
    std::string_view name;
    std::string_view scene;
    std::string_view description;
};

const std::vector<Tool>& AllTools();
/// Null for a name that is no tool.
const Tool* FindTool(std::string_view name);

/// Makes the tools' scenes known to the engine, beside the game's own screens.
void RegisterToolScenes();

} // namespace devtools

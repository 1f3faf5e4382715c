#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Makes every screen of the game known to the engine, so that `SceneManager` can open it by name.
void RegisterScreens();

/// The screens that can stand without an opener's argument: what `--screen` accepts.
std::vector<std::string> LaunchableScreens();
/// Opens one of those in place of the first screen; a view or popup over the main menu. Throws for any other name.
void LaunchScreen(std::string_view name);

} // namespace app

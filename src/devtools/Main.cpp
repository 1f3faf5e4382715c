/*
 * Starts one developer tool, chosen by name on the command line. The arguments are checked first,
 * and a wrong one ends the program with status 2 before the engine exists. After that the engine,
 * platform, window and audio come up in turn, the tool scenes are registered and the chosen one is
 * booted. The main loop then runs with the panels hooked into its events and drawn as its overlay.
 */
#include "app/DebugBuild.h"
#include "app/Options.h"
#include "devtools/Tools.h"
#include "devtools/panels/PanelHost.h"
#include "devtools/parade/ParadeEditor.h"
#include "engine/Engine.h"
#include "engine/MainLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"

#include <iostream>
#include <optional>
#include <random>

namespace {

/// Room for the field in the middle and a panel on either side.
constexpr int LandscapeWidth = 1600;
constexpr int LandscapeHeight = 900;

// Builds the text from AllTools, so a new tool shows up in the help and in the error message
// alike.
std::string toolList()
{
    std::string list = "TOOL is one of:";
    for (const devtools::Tool& tool : devtools::AllTools()) {
        // Names are padded to eight columns, which lines up the descriptions as long as no name is
        // longer.
        list += fmt::format("\n  {:<8} {}", tool.name, tool.description);
    }
    return list + "\nFILE, for parade, is a level's name in the resources' parade folder, or its path.\n"
                  "Without --data-dir the tools play in a scratch folder that is removed when they quit.";
}

} // namespace

int main(int argc, char** argv)
{
    // Each tool opens a scene of its own, so --screen is the game's alone.
    const auto options = app::Options::Parse(
        argc, argv,
        {.description =
             "Hestral's developer tools: the enemy and skill test scenes and the parade editor.\n" + toolList(),
         .operands = {{.name = "TOOL", .description = "enemies, skills or parade"},
                      {.name = "FILE", .description = "The level that parade opens", .required = false}},
         .opensScreens = false});
    // Calling front() relies on at least one operand, and TOOL comes first.
    const devtools::Tool* tool = devtools::FindTool(options.operands.front());
    if (!tool) {
        std::cerr << "hestral-devtools: " << options.operands.front() << " is no tool. " << toolList() << '\n';
        return 2;
    }
    // Reported rather than ignored, so that a stray operand does not pass unnoticed.
    if (options.operands.size() > 1 && tool->name != "parade") {
        std::cerr << "hestral-devtools: " << tool->name << " opens no FILE; only parade does.\n";
        return 2;
    }
    try {
        // A given seed replaces the random one, so that a run can start from the same seed again.
        engine::SystemTimeSource clock(options.seed.value_or(std::random_device()()));
        engine::Engine engine(clock);
        // A scratch folder, so that no tool ever touches a player's saves.
        std::optional<platform::TemporaryFolder> scratch;
        // Declared before the window and the loop, the folder is destroyed after both, so it still
        // exists while they shut down.
        if (options.dataFolder.empty()) {
            scratch.emplace();
        }
        platform::Platform::Start({.dataFolder = scratch ? scratch->Path() : options.dataFolder});
        // Width and height fall back separately: a width of 1200 with no height gives 1200 by 900.
        engine::Window window({.title = "Hestral tools",
                               .width = options.windowWidth > 0 ? options.windowWidth : LandscapeWidth,
                               .height = options.windowHeight > 0 ? options.windowHeight : LandscapeHeight,
                               .icon = "items/chr001"});
        engine::Mixer::Open();

        devtools::PanelHost& panels = devtools::PanelHost::Get();
        panels.Attach([&window] { return window.Size(); });

        // Set before Boot, so that the file is known by the time the parade scene is opened.
        if (options.operands.size() > 1) {
            devtools::ParadeEditor::SetFileToOpen(options.operands[1]);
        }
        // Has to come before Boot, which gets the scene by name.
        devtools::RegisterToolScenes();
        app::Boot(std::string(tool->scene));
        engine::MainLoop loop(engine, window);
        loop.Intercept = [&panels](const engine::DeviceEvent& event) { return panels.Feed(event); };
        loop.Overlay = &panels.Overlay();
        return loop.Run();
    } catch (const std::exception& error) {
        // Exceptions from the setup and from the running loop both end here, with EXIT_FAILURE
        // instead of the 2 of a wrong command line.
        engine::Log::Write(engine::LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}

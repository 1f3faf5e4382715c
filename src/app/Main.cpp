/*
 * Starts the program: it reads the command line, brings up engine, platform, window and sound in
 * that order, and runs the main loop. Failures come by two roads, an exception or the text the
 * engine recorded, and both end in one message box.
 */
#include "app/DebugBuild.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/MainLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"

#include <random>
#include <string>

int main(int argc, char** argv)
{
    // Outside the try because Parse() ends the process itself on a bad command line.
    const auto options =
        app::Options::Parse(argc, argv, {.description = "Hestral: a ninja, bouncing shurikens and angry sushi."});
    std::string failure;
    // Stays a failure unless the main loop returns a code of its own.
    int exitCode = EXIT_FAILURE;
    try {
        engine::SystemTimeSource clock(options.seed.value_or(std::random_device()()));
        engine::Engine engine(clock);
        platform::Platform::Start(
            {.dataFolder = options.dataFolder.empty() ? platform::DataFolder::Default() : options.dataFolder});
        engine::Window window(
            {.title = "Hestral", .width = options.windowWidth, .height = options.windowHeight, .icon = "items/chr001"});
        engine::Mixer::Open();
        app::Boot(options.screen);
        exitCode = engine::MainLoop(engine, window).Run();
        failure = engine::Engine::Failure();
    } catch (const std::exception& error) {
        engine::Log::Write(engine::LogLevel::Error, error.what());
        failure = error.what();
    }
    // The same words as in the log, for a player who started the game from the desktop's menu.
    if (!failure.empty()) {
        engine::Window::ShowFailure("Hestral cannot start", failure);
    }
    return exitCode;
}

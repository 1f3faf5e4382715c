/*
 * Turns the command line into an Options value. Parse() declares the options to CLI11, whose
 * callbacks check each value and write it into the result while the line is parsed; a rejected
 * value is thrown as a ValidationError and ends the process like any other usage error.
 */
#include "app/Options.h"

#include "app/Screens.h"
#include "platform/Application.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

namespace app {

namespace {

constexpr int SmallestWindow = 100;
constexpr int LargestWindow = 8192;
constexpr int UsageExitCode = 2;

void readWindowSize(const std::string& text, Options& options)
{
    std::istringstream fields(text);
    char separator = 0;
    fields >> options.windowWidth >> separator >> options.windowHeight;
    const auto [least, most] = std::minmax(options.windowWidth, options.windowHeight);
    // The eof test refuses leftovers: "540x960" ends with the second number, "540x960px" does not.
    // Comparing the smaller and the larger side covers both, so "50x960" fails on its 50.
    if (!fields || !fields.eof() || separator != 'x' || least < SmallestWindow || most > LargestWindow) {
        throw CLI::ValidationError("--window", fmt::format("'{}' is not a size like 540x960, from {} to {} a side",
                                                           text, SmallestWindow, LargestWindow));
    }
}

void readScreen(const std::string& name, Options& options)
{
    const std::vector<std::string> screens = LaunchableScreens();
    if (std::ranges::count(screens, name) == 0) {
        throw CLI::ValidationError("--screen", fmt::format("'{}' is none of {}", name, fmt::join(screens, ", ")));
    }
    options.screen = name;
}

} // namespace

Options Options::Parse(int argc, char** argv, const Usage& usage)
{
    Options options;
    CLI::App line(usage.description, std::filesystem::path(argv[0]).filename());
    const auto option = [&](const char* name, const char* value, const char* help, auto read) {
        // CLI11 calls this later, during parse(), so the reader is copied in; the options are
        // referenced and outlive the parsing.
        const auto apply = [&options, read](const std::string& text) { read(text, options); };
        line.add_option_function<std::string>(name, apply, help)->type_name(value);
    };
    line.set_version_flag("--version", fmt::format("Hestral {}", platform::Application::Version()));
    line.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->type_name("DIR");
    option("--window", "WxH", "The window's size", readWindowSize);
    line.add_option("--seed", options.seed, "The random seed")->type_name("N");
    if (usage.opensScreens) {
        option("--screen", "NAME", "Open this screen in place of the first one", readScreen);
    }
    for (const Operand& operand : usage.operands) {
        const auto keep = [&options](const std::string& text) { options.operands.push_back(text); };
        line.add_option_function<std::string>(operand.name, keep, operand.description)
            ->type_name("")
            ->required(operand.required);
    }
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // Help and version also arrive as exceptions. For them exit() prints the text and returns
        // 0; every other outcome becomes code 2.
        std::exit(line.exit(outcome) == 0 ? EXIT_SUCCESS : UsageExitCode);
    }
    return options;
}

} // namespace app

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The command line that the game and its tools share.
struct Options {
    /// One of a program's own arguments, which follow the options.
    struct Operand {
        std::string name;
        std::string description;
        bool required = true;
    };

    /// What a program takes besides the options that all share.
    struct Usage {
        std::string description;
        std::vector<Operand> operands;
        /// Whether `--screen` is offered.
        bool opensScreens = true;
    };

    /// Ends the process after printing the help, the version or what is wrong.
    static Options Parse(int argc, char** argv, const Usage& usage);

    /// Empty, zero or absent when not given.
    std::filesystem::path dataFolder;
    int windowWidth = 0;
    int windowHeight = 0;
    std::optional<std::uint64_t> seed;
    std::string screen;
    std::vector<std::string> operands;
};

} // namespace app

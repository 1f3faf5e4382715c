#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The command line that the game and its tools share.
struct Options {
    /// A program's own arguments, which follow the options.
    struct Operands {
        std::string name;
        std::string description;
        int least = 0;
        int most = 0;
    };

    /// Ends the process after printing the help, the version or what is wrong.
    static Options Parse(int argc, char** argv, const std::string& description, const Operands& operands);

    /// Empty, zero or absent when not given.
    std::filesystem::path dataFolder;
    int windowWidth = 0;
    int windowHeight = 0;
    std::optional<std::uint64_t> seed;
    std::string screen;
    std::vector<std::string> operands;
};

} // namespace app

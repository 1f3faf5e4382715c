/*
 * Parses the options, runs one script from a file or standard input through the driver, and turns
 * any exception into a message on the error stream and a failing exit code.
 */
#include "drive/Driver.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    const auto options = app::Options::Parse(
        argc, argv,
        {.description = "Plays Hestral from a script, on a virtual clock and with no window. See docs/driver.md.",
         .operands = {{.name = "SCRIPT", .description = "The script's file, or - for standard input"}}});
    const std::string& path = options.operands.front();
    try {
        std::ifstream file(path);
        // For `-` the state of the file stream does not matter, since standard input is read
        // instead.
        if (path != "-" && !file) {
            throw std::runtime_error("The script '" + path + "' cannot be read");
        }
        drive::Driver(options).Run(path == "-" ? std::cin : file, path);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "hestral-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

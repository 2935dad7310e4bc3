/*
 * Parses the arguments and hands them to the driver, whose result becomes the exit code; bad
 * arguments give 2, a help request 0.
 */
#include <iostream>
#include <string>
#include <vector>

#include "DesktopDriver.h"
#include "core/MyLog.h"

int main(int argc, char** argv) {
    installLogCrashHandlers();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto options = app::parseOptions(arguments, std::cerr);
    if (!options) {
        app::printUsage(std::cerr);
        return 2;
    }
    if (options->help) {
        app::printUsage(std::cout);
        return 0;
    }
    return app::runDriver(*options, std::cout, std::cerr);
}

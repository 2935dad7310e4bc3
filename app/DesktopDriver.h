#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

inline constexpr double kDefaultSeconds = 30;
// Engine seconds a stand-alone hand may take before the run gives up (a hand takes 1-3 minutes).
inline constexpr double kStandAloneSecondsPerHand = 600;

struct DriverOptions {
    float frameWidth = 800;
    float frameHeight = 480;
    bool fast = false;
    std::optional<std::uint64_t> maxFrames;
    // Engine seconds before the run stops by itself (default kDefaultSeconds, or
    // kStandAloneSecondsPerHand a hand); 0 runs until the client ends it.
    std::optional<double> maxSeconds;
    // The stand-alone game against two robots from the development start menu, `hands` hands at
    // fast engine time with a transcript of each; `trusteeship` lets the own seat play by itself.
    bool standAlone = false;
    int hands = 3;
    bool trusteeship = false;
    std::optional<std::string> settingsFile;
    bool dump = false;
    // The client's console lines (its log lines and the engine's) on standard error; without it
    // they go to the log file only and the driver prints just its own report.
    bool verbose = false;
    // A PNG of the running scene at the end of the run, or every `screenshotEvery` seconds of
    // engine time (the file name then holds "%d", the shot's number from 1).
    std::optional<std::string> screenshot;
    double screenshotEvery = 0;
    // The wall clock held at these seconds since the epoch (UTC), so that what the client draws
    // from the time of day (the start scene seeds its draws with it) is the same on every run.
    std::optional<std::int64_t> clock;
    bool help = false;
};

// Reads the command line; on a bad argument returns nothing and writes why to `errors`.
std::optional<DriverOptions> parseOptions(const std::vector<std::string>& arguments, std::ostream& errors);

void printUsage(std::ostream& out);

// Sets up the director with the frame size, starts the client and runs the main loop until
// the client ends it or a limit is reached; then prints the tree dump if asked. The report goes
// to `out`, failures to `errors`. Returns the process exit code: 0; 1 for a stand-alone run that
// did not finish its hands; 2 for settings that cannot be read or a screenshot that cannot be
// written.
int runDriver(const DriverOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace app

/*
 * Turns the command line into options and carries out one complete run of the client. The run
 * first settles the settings, writable folder, clock and host answers, since the client starts on
 * top of them. Frame services then watch the game while the director's main loop runs within its
 * limits. Afterwards come the summary, the last screenshot and the tree dump, taken while the
 * scene still exists, and then the client and the director are shut down.
 */
#include "DesktopDriver.h"

#include <charconv>
#include <cstdio>

#include "ClientSettings.h"
#include "ClientStart.h"
#include "Screenshot.h"
#include "ServerRunReport.h"
#include "StandAloneTranscript.h"
#include "TemporaryFolder.h"
#include "application/AppDelegate.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TreeDump.h"
#include "platform/LocalJavaHost.h"

namespace app {

namespace {

// Accepts the text only when the number uses all of it, so "30s", " 30" and an empty text fail. An
// unsigned T also refuses a minus sign. After a failure `value` may still hold the leading number.
template <class T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x': "800x480" gives 800 and 480, while "800x480x2" fails because "480x2" is
// not wholly a number.
bool parseSize(const std::string& text, float& width, float& height) {
    std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

}  // namespace

// The defaults are spelled out as plain text here, so changing one in the options or constants
// means changing this text too.
void printUsage(std::ostream& out) {
    out << "usage: pdk-client [options]\n"
           "  --size WxH    window (frame) size in pixels, default 800x480\n"
           "  --fast        run frames as fast as possible instead of in real time\n"
           "  --frames N    stop after N frames\n"
           "  --seconds S   stop after S seconds of engine time (default 30, a stand-alone run 600 a\n"
           "                hand; 0: until the client quits)\n"
           "  --standalone  play against two robots, no server: the development start menu's\n"
           "                \"单机游戏\", at fast engine time, with a transcript of each hand\n"
           "  --hands N     stand-alone hands to play, default 3\n"
           "  --trustee     the own seat plays by itself (trusteeship) in the stand-alone game\n"
           "  --settings F  run settings: activity hosts and port, analytics key, writable directory,\n"
           "                host app answers (\"key = value\" lines, see app/ClientSettings.h)\n"
           "  --dump        print the node tree of the running scene at the end\n"
           "  --verbose     also show the client's console lines (they always go to its log file)\n"
           "  --screenshot F         write a PNG of the window to F at the end of the run (its\n"
           "                         folder must exist)\n"
           "  --screenshot-every S   instead, one every S seconds of engine time; F holds %d (the\n"
           "                         shot's number from 1), e.g. shot-%d.png\n"
           "  --clock S     hold the wall clock at S seconds since the epoch (UTC)\n"
           "  --help        show this text\n";
}

// Stops at the first problem, with its reason in `errors`. A repeated option takes its last value,
// and --help does not end the parsing, so a bad option after it still fails.
std::optional<DriverOptions> parseOptions(const std::vector<std::string>& arguments, std::ostream& errors) {
    DriverOptions options;
    // The hand count has a default, so its value alone cannot show whether --hands was given; the
    // check after the loop needs to know.
    bool handsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string* {
            // Moves `i` on so that the loop does not read the value as an option. The next
            // argument is taken whatever it looks like: "--hands --fast" reports '--fast' as a bad
            // hand count.
            if (i + 1 < arguments.size()) return &arguments[++i];
            errors << "pdk-client: " << argument << " needs a value\n";
            return nullptr;
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--fast") {
            options.fast = true;
        } else if (argument == "--standalone") {
            options.standAlone = true;
        } else if (argument == "--trustee") {
            options.trusteeship = true;
        } else if (argument == "--hands") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (!parseNumber(*text, options.hands) || options.hands < 1) {
                errors << "pdk-client: bad hand count '" << *text << "'\n";
                return std::nullopt;
            }
            handsGiven = true;
        } else if (argument == "--dump") {
            options.dump = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--size") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (!parseSize(*text, options.frameWidth, options.frameHeight)) {
                errors << "pdk-client: bad size '" << *text << "' (expected WxH)\n";
                return std::nullopt;
            }
        } else if (argument == "--frames") {
            const std::string* text = value();
            // Parsed as unsigned, which makes "-5" a bad count instead of a huge one.
            std::uint64_t frames = 0;
            if (!text) return std::nullopt;
            if (!parseNumber(*text, frames)) {
                errors << "pdk-client: bad frame count '" << *text << "'\n";
                return std::nullopt;
            }
            options.maxFrames = frames;
        } else if (argument == "--seconds") {
            const std::string* text = value();
            double seconds = 0;
            if (!text) return std::nullopt;
            // 0 is let through on purpose: it means no time limit, which runDriver tells apart
            // from an option not given.
            if (!parseNumber(*text, seconds) || seconds < 0) {
                errors << "pdk-client: bad seconds '" << *text << "'\n";
                return std::nullopt;
            }
            options.maxSeconds = seconds;
        } else if (argument == "--screenshot") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (text->empty()) {
                errors << "pdk-client: empty screenshot file name\n";
                return std::nullopt;
            }
            options.screenshot = *text;
        } else if (argument == "--screenshot-every") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            // Written as "not greater than 0" so that a parsed NaN is refused along with 0 and
            // negative intervals.
            if (!parseNumber(*text, options.screenshotEvery) || !(options.screenshotEvery > 0)) {
                errors << "pdk-client: bad screenshot interval '" << *text << "'\n";
                return std::nullopt;
            }
        } else if (argument == "--clock") {
            const std::string* text = value();
            // Read as unsigned to refuse times before the epoch, then stored in the signed type
            // the clock takes.
            std::uint64_t seconds = 0;
            if (!text) return std::nullopt;
            if (!parseNumber(*text, seconds)) {
                errors << "pdk-client: bad clock '" << *text << "'\n";
                return std::nullopt;
            }
            options.clock = static_cast<std::int64_t>(seconds);
        } else if (argument == "--settings") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.settingsFile = *text;
        } else {
            errors << "pdk-client: unknown option '" << argument << "'\n";
            return std::nullopt;
        }
    }
    // Checked after the loop because options come in any order: "--hands 5 --standalone" is as
    // good as the reverse.
    if ((handsGiven || options.trusteeship) && !options.standAlone) {
        errors << "pdk-client: --hands and --trustee need --standalone\n";
        return std::nullopt;
    }
    // Without %d in the name each shot would overwrite the one before.
    if (options.screenshotEvery > 0 &&
        (!options.screenshot || options.screenshot->find("%d") == std::string::npos)) {
        errors << "pdk-client: --screenshot-every needs --screenshot with %d in the file name\n";
        return std::nullopt;
    }
    if (options.screenshot) {
        // Tries the name of shot 1 before the client starts, so an unusable path is reported at
        // once and not after a long run.
        const std::string first = screenshotFileName(*options.screenshot, 1);
        if (std::optional<std::string> problem = screenshotPathProblem(first)) {
            errors << "pdk-client: cannot write the screenshot " << first << ": " << *problem << "\n";
            return std::nullopt;
        }
    }
    return options;
}

// Returns 2 when the settings, the temporary folder or a screenshot fail, 1 when a stand-alone run
// ends with fewer hands than asked for, and otherwise 0. The early returns come before the client
// starts, so they have nothing to shut down.
int runDriver(const DriverOptions& options, std::ostream& out, std::ostream& errors) {
    std::optional<ClientSettings> settings;
    if (options.settingsFile) {
        settings = readClientSettings(*options.settingsFile, errors);
        if (!settings) return 2;
    }
    // Declared at function level so that the folder outlasts the client, which may write to it
    // until stopClient. A writable_dir from the settings takes precedence and no folder is made.
    std::unique_ptr<TemporaryFolder> scratch;
    if (options.standAlone && !(settings && settings->writableDir)) {
        scratch = TemporaryFolder::create(errors);
        if (!scratch) return 2;
        engine::FileUtils::getInstance()->setWritablePath(scratch->path());
    }
    // Also held to the end of the function, so the client's start, run and shutdown see the same
    // fixed time.
    std::optional<engine::ScopedClockOverride> clock;
    if (options.clock) clock.emplace(engine::WallTime{*options.clock, 0});
    engine::setConsoleEcho(options.verbose);
    auto host = platform::LocalJavaHost::desktop();
    // The answers go into the host before it becomes the current one and before the client starts,
    // so the first question already gets the configured answer.
    if (settings) applyClientSettings(*settings, *host);
    platform::JavaHost::setCurrent(host);

    engine::Director* director = engine::Director::getInstance();
    // Has to come before startClient, which reads the frame size back from the director and passes
    // it to the native initialisation.
    director->setFrameSize(options.frameWidth, options.frameHeight);
    director->setAnimationInterval(1.0 / 30);
    AppDelegate::developmentMenu = options.standAlone;
    startClient();
    // The frame services below hold these by reference, so both are declared outside the branches
    // and the services are removed after the loop.
    std::optional<StandAloneTranscript> transcript;
    std::optional<ServerRunReport> report;
    if (options.standAlone) {
        transcript.emplace(options.hands, options.trusteeship, out);
        director->addFrameService("driver.standalone", [&transcript] { transcript->observe(); });
    } else {
        // Built from the writable path in force now, so the settings or temporary folder must
        // already be installed.
        report.emplace(engine::FileUtils::getInstance()->getWritablePath() + "log.txt", out);
        director->addFrameService("driver.report", [&report] { report->observe(); });
    }
    int exitCode = 0;
    // Shared by the periodic shots and the final one. A failure is noted in exitCode instead of
    // returned, so the run still reaches its normal shutdown.
    auto screenshot = [&](const std::string& file) {
        if (std::optional<std::string> problem = saveScreenshot(file, out)) {
            errors << "pdk-client: cannot write the screenshot " << file << ": " << *problem << "\n";
            exitCode = 2;
        }
    };
    unsigned shots = 0;
    if (options.screenshot && options.screenshotEvery > 0) {
        director->addFrameService("driver.screenshots", [&, director] {
            // The due time comes from the shot count: with an interval of 2, shots fall at 2, 4
            // and 6 seconds, and a late frame does not shift the later ones. The 1e-9 makes up for
            // rounding when summed frame times end just below 2. A frame takes at most one shot,
            // and after a failure no more are tried.
            if (exitCode != 0 || director->getTotalTime() + 1e-9 < options.screenshotEvery * (shots + 1)) return;
            ++shots;
            screenshot(screenshotFileName(*options.screenshot, shots));
            if (exitCode != 0) director->end();
        });
    }

    engine::Director::LoopLimits limits;
    // A stand-alone run is unthrottled even without --fast.
    limits.realTime = !options.fast && !options.standAlone;
    limits.maxFrames = options.maxFrames;
    // A given --seconds wins, even when it is 0; the defaults step in only when it is absent. At
    // the 600 seconds a hand named in the usage text, 3 hands get 1800.
    const double seconds =
        options.maxSeconds.value_or(options.standAlone ? kStandAloneSecondsPerHand * options.hands : kDefaultSeconds);
    // With 0 the limit stays unset, and the run lasts until the director ends or the frame limit
    // is reached.
    if (seconds > 0) limits.maxSeconds = seconds;
    director->runMainLoop(limits);
    char summary[128];
    std::snprintf(summary, sizeof summary, "pdk-client: %s after %.1f s of engine time\n",
                  !director->isEnded()   ? "stopped at the run limit"
                  : options.standAlone ? "the stand-alone run ended"
                                       : "the client quit",
                  director->getTotalTime());
    out << summary << std::flush;
    if (report) director->removeFrameService("driver.report");
    if (transcript) {
        director->removeFrameService("driver.standalone");
        out << "pdk-client: " << transcript->handsPlayed() << " of " << options.hands << " stand-alone hands played\n";
        // An earlier screenshot failure keeps its 2, which the 1 for too few hands must not hide.
        if (transcript->handsPlayed() < options.hands && exitCode == 0) exitCode = 1;
    }
    // Has to run before stopClient, while there is still a scene to show. If it fails, its 2
    // replaces a 1 set just above.
    if (options.screenshot && options.screenshotEvery <= 0) screenshot(*options.screenshot);

    if (options.dump) {
        if (engine::Scene* scene = director->getRunningScene())
            out << engine::dumpTree(scene);
        else
            out << "(no running scene)\n";
    }
    // The client goes first because its shutdown and the release of pending requests' targets
    // still need the director, which is reset after it.
    stopClient();
    engine::Director::reset();
    return exitCode;
}

}  // namespace app

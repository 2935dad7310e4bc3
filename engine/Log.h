#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one line to the console (stderr). The format must be a fixed format of the caller;
// outside text goes through logText or as a "%s" argument, never as the format itself.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes one line of text as it stands (no format interpretation).
void logText(std::string_view text);

// Whether lines reach the console when no capture is active (on by default). Any thread.
void setConsoleEcho(bool echo);

// Collects every line logged, from any thread, while it lives. While at least one capture is
// active the console echo is suppressed; every active capture receives every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // True when some captured line contains `fragment`.
    bool contains(std::string_view fragment) const;
    void clear();

private:
    friend void deliverLogLine(std::string_view line);
    void append(std::string_view line);

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Logs "Assertion failed: <condition>: <message> (<file>:<line>)" and returns; never aborts.
void assertFailed(const char* condition, std::string_view message, const char* file, int line);

// How many assertions have failed in this process so far, on any thread (a logged line that only
// reads like one does not count).
std::uint64_t failedAssertions();

}  // namespace engine

#define ENGINE_ASSERT(cond, msg)                                          \
    do {                                                                  \
        if (!(cond)) ::engine::assertFailed(#cond, (msg), __FILE__, __LINE__); \
    } while (0)

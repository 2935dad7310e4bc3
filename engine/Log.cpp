/*
 * Formats log lines and routes each one either to the active captures or, when there are none, to
 * stderr if echo is on. Formatted, plain and assertion messages all meet in deliverLogLine, which
 * holds one process-wide mutex for the whole delivery. Captures join and leave the shared list
 * under that same mutex.
 */
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Relaxed ordering suffices because the number is a plain tally that orders no other data.
std::atomic<std::uint64_t> failedAssertionCount{0};

std::mutex& sinkMutex() {
    // A function-local static is built on first use, so logging also works from another file's
    // static initialiser.
    static std::mutex mutex;
    return mutex;
}

std::vector<LogCapture*>& activeCaptures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

bool& consoleEcho() {
    static bool echo = true;  // guarded by sinkMutex()
    return echo;
}

// Returns a view into the caller's text, so that text must outlive the result. "a\r\n" becomes
// "a"; line breaks inside the text stay.
std::string_view withoutTrailingNewline(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

void deliverLogLine(std::string_view line) {
    // Held until every capture has its copy; a LogCapture destructor on another thread waits here,
    // so no pointer in the list dies during the loop.
    std::lock_guard<std::mutex> lock(sinkMutex());
    auto& captures = activeCaptures();
    if (captures.empty()) {
        if (!consoleEcho()) return;
        // One write per line (stderr is unbuffered), the line feed included.
        char shortLine[512];
        std::string longLine;
        char* out = shortLine;
        // The added line feed counts: 511 characters still fit the stack buffer, 512 move to the
        // heap string.
        if (line.size() + 1 > sizeof shortLine) {
            longLine.resize(line.size() + 1);
            out = longLine.data();
        }
        std::memcpy(out, line.data(), line.size());
        out[line.size()] = '\n';
        std::fwrite(out, 1, line.size() + 1, stderr);
        return;
    }
    for (LogCapture* capture : captures) capture->append(line);
}

void setConsoleEcho(bool echo) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    consoleEcho() = echo;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    // The measuring pass consumes its argument list, so it works on a copy and leaves args for the
    // real formatting.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (length > 0) {
        // One extra byte takes the terminator vsnprintf writes: "abc" needs 4, then the string is
        // cut back to 3. An empty or failed format skips this and delivers an empty line.
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    }
    va_end(args);
    deliverLogLine(withoutTrailingNewline(text));
}

void logText(std::string_view text) {
    deliverLogLine(withoutTrailingNewline(text));
}

void assertFailed(const char* condition, std::string_view message, const char* file, int line) {
    failedAssertionCount.fetch_add(1, std::memory_order_relaxed);
    std::string text = "Assertion failed: ";
    text += condition;
    text += ": ";
    text += message;
    text += " (";
    text += file;
    text += ":";
    text += std::to_string(line);
    text += ")";
    deliverLogLine(text);
}

std::uint64_t failedAssertions() { return failedAssertionCount.load(std::memory_order_relaxed); }

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(sinkMutex());
    activeCaptures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(sinkMutex());
    auto& captures = activeCaptures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::append(std::string_view line) {
    // Taken while deliverLogLine holds the sink mutex, so the order is sink first, then capture;
    // the readers below take only this one.
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.emplace_back(line);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

}  // namespace engine

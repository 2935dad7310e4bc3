#include "core/MyLog.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kFileName = "log.txt";
constexpr std::size_t kBufferBytes = 16 * 1024;
constexpr auto kFlushDelay = std::chrono::milliseconds(100);
constexpr auto kRemovalCheckInterval = std::chrono::seconds(1);
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// log.txt, kept open for appending, its lines buffered: the buffer goes to the file when it is
// full, 100 ms after its first line, on flush() (pause, exit, fork) and, in a process that
// installed the crash handlers, from a crash signal, so only SIGKILL or a power loss can lose
// the last 100 ms. A line lands in the file that the
// writable path named when it was logged. A file removed under the log is noticed within a
// second (at once on flush()) and made again.
class LogFile {
public:
    LogFile() {
        std::atexit([] { instance().flush(); });
        pthread_atfork([] { instance().beforeFork(); }, [] { instance().mutex_.unlock(); },
                       [] { instance().inForkChild(); });
    }

    static LogFile& instance() {
        static LogFile* file = new LogFile();  // never destroyed: workers may log while the process exits
        return *file;
    }

    void append(std::string_view line) {
        std::lock_guard<std::mutex> lock(mutex_);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (const std::uint64_t generation = files->writablePathGeneration(); generation != pathGeneration_ || fd_ < 0) {
            pathGeneration_ = generation;
            const std::string path = files->getWritablePath() + kFileName;
            if (path != path_ || fd_ < 0) {
                writeBuffer();
                open(path);
            }
        }
        std::size_t used = used_.load(std::memory_order_relaxed);
        if (used + line.size() > kBufferBytes) {
            writeBuffer();
            used = 0;
        }
        if (line.size() > kBufferBytes) {
            checkedFd(false);
            if (fd_ >= 0) writeAll(fd_, line.data(), line.size());
            return;
        }
        std::memcpy(buffer_ + used, line.data(), line.size());
        used_.store(used + line.size(), std::memory_order_release);
        if (used == 0) {
            firstBuffered_ = Clock::now();
            startFlusher();
            wake_.notify_one();
        }
    }

    void flush() {
        std::lock_guard<std::mutex> lock(mutex_);
        lastRemovalCheck_ = {};
        writeBuffer();
    }

    void remove(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (path == path_) writeBuffer();
        close();
        std::remove(path.c_str());
    }

private:
    // Async-signal-safe: what the buffer holds past what a writer already handed to the kernel.
    void writeFromSignal() {
        const int fd = signalFd_.load(std::memory_order_acquire);
        const std::size_t written = written_.load(std::memory_order_acquire);
        const std::size_t used = used_.load(std::memory_order_acquire);
        if (fd >= 0 && used > written && writeAll(fd, buffer_ + written, used - written))
            written_.store(used, std::memory_order_release);  // a second crash signal writes nothing again
    }

    static void onCrashSignal(int signal, siginfo_t* info, void* context) {
        LogFile& file = instance();
        file.writeFromSignal();
        // Back to what was there before, then let it handle the signal.
        const struct sigaction& previous = file.previousActions_[signal];
        sigaction(signal, &previous, nullptr);
        if (previous.sa_flags & SA_SIGINFO) {
            if (previous.sa_sigaction) previous.sa_sigaction(signal, info, context);
        } else if (previous.sa_handler == SIG_DFL) {
            raise(signal);  // delivered when this handler returns; a fault would come again anyway
        } else if (previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
        }
    }

public:
    void installCrashHandlers() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (crashHandlersInstalled_) return;
        crashHandlersInstalled_ = true;
        struct sigaction action {};
        action.sa_sigaction = &LogFile::onCrashSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (int signal : kCrashSignals) sigaction(signal, &action, &previousActions_[signal]);
    }

private:

    void beforeFork() {
        mutex_.lock();
        writeBuffer();  // the child starts empty: no line lands twice
    }

    // Threads do not cross a fork, and a child of a threaded process should start none: there
    // the buffer is written when full, on flush, at exit and from a crash signal only.
    void inForkChild() {
        flusherRunning_ = false;
        forkedChild_ = true;
        mutex_.unlock();
    }

    void startFlusher() {
        if (flusherRunning_ || forkedChild_) return;
        flusherRunning_ = true;
        std::thread([this] { runFlusher(); }).detach();
    }

    void runFlusher() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (flusherRunning_) {
            wake_.wait(lock, [this] { return used_.load(std::memory_order_relaxed) > 0 || !flusherRunning_; });
            if (!flusherRunning_) return;
            const Clock::time_point due = firstBuffered_ + kFlushDelay;
            if (wake_.wait_until(lock, due, [this] { return used_.load(std::memory_order_relaxed) == 0; })) continue;
            writeBuffer();
        }
    }

    // The descriptor to write to, made again when the file was removed under it (checked at
    // most once a second unless `now` is asked for).
    void checkedFd(bool checkNow) {
        if (fd_ < 0) {
            if (!path_.empty()) reopen();
            return;
        }
        const Clock::time_point now = Clock::now();
        if (!checkNow && now - lastRemovalCheck_ < kRemovalCheckInterval) return;
        lastRemovalCheck_ = now;
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || info.st_nlink == 0) reopen();
    }

    // Under the lock. The crash handler may run at any point: it writes from `written_`, and
    // `used_` drops to 0 before `written_` does, so no byte is written twice.
    void writeBuffer() {
        const std::size_t used = used_.load(std::memory_order_relaxed);
        if (used == 0) return;
        checkedFd(lastRemovalCheck_ == Clock::time_point{});
        std::size_t written = written_.load(std::memory_order_acquire);  // a crash signal may have written some
        while (fd_ >= 0 && written < used) {
            const ssize_t n = ::write(fd_, buffer_ + written, used - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // a failed write is dropped: logging never stops the caller
            written += static_cast<std::size_t>(n);
            written_.store(written, std::memory_order_release);
        }
        used_.store(0, std::memory_order_release);
        written_.store(0, std::memory_order_release);
    }

    void open(const std::string& path) {
        close();
        path_ = path;
        reopen();
    }
    void reopen() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        signalFd_.store(fd_, std::memory_order_release);
        lastRemovalCheck_ = Clock::now();
    }
    void close() {
        signalFd_.store(-1, std::memory_order_release);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        path_.clear();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool flusherRunning_ = false;
    bool forkedChild_ = false;
    Clock::time_point firstBuffered_;
    Clock::time_point lastRemovalCheck_;
    int fd_ = -1;
    std::string path_;
    std::uint64_t pathGeneration_ = 0;
    std::atomic<int> signalFd_{-1};
    std::atomic<std::size_t> used_{0};
    std::atomic<std::size_t> written_{0};
    char buffer_[kBufferBytes];
    struct sigaction previousActions_[NSIG] {};
    bool crashHandlersInstalled_ = false;
};

std::string logFilePath() { return engine::FileUtils::getInstance()->getWritablePath() + kFileName; }

}  // namespace

void MyLog(const char* tag, const char* text, int value) {
    const std::string_view tagText = tag == nullptr ? "" : tag;
    const std::string_view bodyText = text == nullptr ? "" : text;
    char number[16];
    const char* end = std::to_chars(number, number + sizeof number, value).ptr;  // room for every int
    const std::size_t length = tagText.size() + bodyText.size() + static_cast<std::size_t>(end - number) + 3;
    char shortLine[256];
    std::string longLine;
    char* out = shortLine;
    if (length > sizeof shortLine) {
        longLine.resize(length);
        out = longLine.data();
    }
    const char* start = out;
    out = std::copy(tagText.begin(), tagText.end(), out);
    *out++ = ' ';
    out = std::copy(bodyText.begin(), bodyText.end(), out);
    *out++ = ' ';
    out = std::copy(static_cast<const char*>(number), end, out);
    *out++ = '\n';
    const std::string_view line(start, length);
    LogFile::instance().append(line);
    engine::logText(line.substr(0, length - 1));
}

void flushLog() { LogFile::instance().flush(); }

void installLogCrashHandlers() { LogFile::instance().installCrashHandlers(); }

void deleteLogFile() { LogFile::instance().remove(logFilePath()); }

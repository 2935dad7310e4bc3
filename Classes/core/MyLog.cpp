#include "core/MyLog.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace {

// log.txt, kept open for appending. It is opened again when the writable directory changes,
// after deleteLogFile, and when the file was removed under it, so every line lands in the file
// the path names. Every line is one write: it is with the kernel when MyLog returns.
class LogFile {
public:
    void append(const std::string& path, std::string_view line) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!isOpenAt(path)) open(path);
        if (fd_ < 0) return;
        while (!line.empty()) {
            const ssize_t n = ::write(fd_, line.data(), line.size());
            if (n <= 0) return;
            line.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    void remove(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        close();
        std::remove(path.c_str());
    }

private:
    bool isOpenAt(const std::string& path) const {
        struct stat info {};
        return fd_ >= 0 && path == path_ && ::fstat(fd_, &info) == 0 && info.st_nlink > 0;
    }
    void open(const std::string& path) {
        close();
        fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ >= 0) path_ = path;
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        path_.clear();
    }

    std::mutex mutex_;
    int fd_ = -1;
    std::string path_;
};

// Never destroyed: workers may log while the process exits.
LogFile& logFile() {
    static LogFile* file = new LogFile();
    return *file;
}

std::string logFilePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + "log.txt";
}

}  // namespace

void MyLog(const char* tag, const char* text, int value) {
    const std::string_view tagText = tag == nullptr ? "" : tag;
    const std::string_view bodyText = text == nullptr ? "" : text;
    char number[16];
    char* end = std::to_chars(number, number + sizeof number, value).ptr;  // room for every int
    std::string line;
    line.reserve(tagText.size() + bodyText.size() + sizeof number + 3);
    line.append(tagText).append(" ").append(bodyText).append(" ").append(number, end).append("\n");
    logFile().append(logFilePath(), line);
    engine::logText(std::string_view(line).substr(0, line.size() - 1));
}

void deleteLogFile() { logFile().remove(logFilePath()); }

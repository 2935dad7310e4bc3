#include "core/MyLog.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string logFilePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + "log.txt";
}

void appendLine(const std::string& path, const std::string& line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

void MyLog(const char* tag, const char* text, int value) {
    const std::string tagText = tag == nullptr ? "" : tag;
    const std::string bodyText = text == nullptr ? "" : text;
    const std::string line = tagText + " " + bodyText + " " + std::to_string(value) + "\n";
    {
        std::lock_guard<std::mutex> lock(logMutex());
        appendLine(logFilePath(), line);
    }
    engine::log("%s %s %d", tagText.c_str(), bodyText.c_str(), value);
}

void deleteLogFile() {
    std::lock_guard<std::mutex> lock(logMutex());
    std::remove(logFilePath().c_str());
}

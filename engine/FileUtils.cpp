/*
 * Finds, reads and writes whole files for the engine. Reads go through resolve, which accepts a
 * checked absolute path or turns a resource name into a path under one of two roots and remembers
 * the answer. Writes, removals and directory creation take absolute paths. mutex_ guards the path
 * settings and the name cache and is not recursive, so code holding it must not call a member that
 * locks it again. A refused path is logged and leaves the disk untouched.
 */
#include "engine/FileUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

#ifndef PDK_RESOURCE_DIR
#define PDK_RESOURCE_DIR "Resources"
#endif
#ifndef PDK_GENERATED_RESOURCE_DIR
#define PDK_GENERATED_RESOURCE_DIR "Resources"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string directory) {
    if (directory.empty() || directory.back() != '/') directory += '/';
    return directory;
}

// Tries XDG_DATA_HOME, HOME, the user database, then /tmp. The environment values count only when
// absolute, so an unset, empty or relative one falls through. HOME=/home/u gives
// /home/u/.local/share/pdk-client/.
std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return withTrailingSlash(dataHome) + "pdk-client/";
    const char* home = std::getenv("HOME");
    std::string homeDir = home && home[0] == '/' ? home : "";
    if (homeDir.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) homeDir = entry->pw_dir;
    }
    if (homeDir.empty()) homeDir = "/tmp";
    return withTrailingSlash(homeDir) + ".local/share/pdk-client/";
}

// No NUL byte and no ".." component.
bool hasSafeComponents(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Whole components are compared, so "a/.." is refused while "a..b" passes. With <=, the empty
    // component after a trailing slash is visited too, which this check accepts.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool isSafeAbsolutePath(std::string_view path) { return !path.empty() && path[0] == '/' && hasSafeComponents(path); }

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Names outside the packaged set (from outside input) cannot grow the lookup cache for ever.
constexpr std::size_t kMaxResolvedNames = 4096;

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // One call may take just part of the data: if 4096 of 10000 bytes go out, the loop carries
        // on with the other 5904. A call interrupted by a signal is repeated.
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

FileUtils::FileUtils()
    : writablePath_(defaultWritablePath()),
      resourceRoot_(withTrailingSlash(PDK_RESOURCE_DIR)),
      generatedResourceRoot_(withTrailingSlash(PDK_GENERATED_RESOURCE_DIR)) {}

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::resetInstance() {
    FileUtils* instance = getInstance();
    std::lock_guard<std::mutex> lock(instance->mutex_);
    instance->writablePath_ = defaultWritablePath();
    instance->writablePathReady_ = false;
    // Moves on instead of returning to 0, so a caller that kept the path with an older count sees
    // that it changed.
    instance->writablePathGeneration_.fetch_add(1, std::memory_order_acq_rel);
    instance->resourceRoot_ = withTrailingSlash(PDK_RESOURCE_DIR);
    instance->generatedResourceRoot_ = withTrailingSlash(PDK_GENERATED_RESOURCE_DIR);
    instance->resolvedNames_.clear();
}

std::string FileUtils::getWritablePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!writablePathReady_) {
        std::error_code error;
        fs::create_directories(writablePath_, error);
        if (error) log("FileUtils: cannot create the writable directory %s: %s", writablePath_.c_str(),
                       error.message().c_str());
        // Set even after a failure, so creation is tried and logged once per directory setting;
        // writeFile creates missing parents itself.
        writablePathReady_ = true;
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& directory) {
    if (!isSafeAbsolutePath(directory)) {
        log("FileUtils: refused writable directory \"%s\"", directory.c_str());
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Normalised as text, without looking at the disk: "/data/./x//y" becomes "/data/x/y/".
    // Clearing the flag below makes the next getWritablePath create it.
    writablePath_ = withTrailingSlash(fs::path(directory).lexically_normal().string());
    writablePathReady_ = false;
    writablePathGeneration_.fetch_add(1, std::memory_order_acq_rel);
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resourceRoot_;
}

void FileUtils::setResourceRoot(const std::string& directory) {
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = withTrailingSlash(directory);
    // Cached answers were built with the old root and would keep pointing there.
    resolvedNames_.clear();
}

std::string FileUtils::getGeneratedResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return generatedResourceRoot_;
}

void FileUtils::setGeneratedResourceRoot(const std::string& directory) {
    std::lock_guard<std::mutex> lock(mutex_);
    generatedResourceRoot_ = withTrailingSlash(directory);
    resolvedNames_.clear();
}

bool FileUtils::isSafeRelativeName(std::string_view name) {
    if (name.empty() || name[0] == '/' || !hasSafeComponents(name)) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view component = name.substr(start, end - start);
        // A trailing slash shows up as an empty last component, so "a/" is refused, as are "a//b"
        // and "./a".
        if (component.empty() || component == ".") return false;
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (!isSafeRelativeName(name)) {
        log("FileUtils: refused resource name \"%.*s\"", static_cast<int>(name.size()), name.data());
        return {};
    }
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key(name);
    if (auto it = resolvedNames_.find(key); it != resolvedNames_.end()) return it->second;
    std::string path = resourceRoot_ + key;
    if (!isRegularFile(path)) {
        std::string generated = generatedResourceRoot_ + key;
        if (isRegularFile(generated)) path = std::move(generated);
    }
    if (resolvedNames_.size() >= kMaxResolvedNames) resolvedNames_.clear();
    // A name found in neither root is cached too, as its path under the packaged root. A file that
    // appears later in the generated root is not picked up until the cache is cleared.
    resolvedNames_.emplace(key, path);
    return path;
}

std::string FileUtils::resolve(const std::string& path) const {
    if (!path.empty() && path[0] == '/') {
        if (isSafeAbsolutePath(path)) return path;
        log("FileUtils: refused path \"%s\"", path.c_str());
        return {};
    }
    // Empty text also goes this way and is refused there, so an empty result means a refusal.
    return fullPathForFilename(path);
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& path) const {
    const std::string fullPath = resolve(path);
    // Checked before opening, as a directory can be opened as a stream on Linux and only fail when
    // read. An empty file gives empty text, not nullopt.
    if (fullPath.empty() || !isRegularFile(fullPath)) return std::nullopt;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

std::optional<std::vector<std::uint8_t>> FileUtils::getFileData(const std::string& path) const {
    std::optional<std::string> content = getStringFromFile(path);
    if (!content) return std::nullopt;
    return std::vector<std::uint8_t>(content->begin(), content->end());
}

bool FileUtils::isFileExist(const std::string& path) const {
    const std::string fullPath = resolve(path);
    return !fullPath.empty() && isRegularFile(fullPath);
}

bool FileUtils::writeFile(const std::string& path, std::string_view data, FileAccess access) {
    if (!isSafeAbsolutePath(path) || path.back() == '/') {
        log("FileUtils: refused write to \"%s\"", path.c_str());
        return false;
    }
    const fs::path target(path);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);

    // Placed beside the target because a rename is atomic only within one file system. mkostemp
    // overwrites the X's with a unique ending, so the string then names the real file.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        log("FileUtils: cannot create a temporary file for %s: %s", path.c_str(), errnoText().c_str());
        return false;
    }
    const mode_t mode = access == FileAccess::Private ? 0600 : 0644;
    // The file starts with mode 0600, and fchmod sets the final mode regardless of the umask
    // before data goes in. fsync puts the data on disk before the rename exposes it under the
    // target's name. The first failure skips the remaining steps.
    bool ok = fchmod(fd, mode) == 0 && writeAll(fd, data) && fsync(fd) == 0;
    // The close stands first so that the descriptor is closed even after a failure.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    log("FileUtils: cannot write %s: %s", path.c_str(), errnoText().c_str());
    ::unlink(temporary.c_str());
    return false;
}

std::string FileUtils::copyPackagedFileToWritable(std::string_view name) {
    const std::string source = fullPathForFilename(name);
    if (source.empty()) return {};
    const std::optional<std::string> content = getStringFromFile(source);
    if (!content) {
        log("FileUtils: no packaged file %s", source.c_str());
        return {};
    }
    // fullPathForFilename has already refused absolute names and "..", so the name can be appended
    // as it is; for "a/b.xml", writeFile creates the subdirectory "a".
    const std::string destination = getWritablePath() + std::string(name);
    return writeFile(destination, *content) ? destination : std::string();
}

bool FileUtils::removeFile(const std::string& path) {
    if (!isSafeAbsolutePath(path)) {
        log("FileUtils: refused removal of \"%s\"", path.c_str());
        return false;
    }
    // A symbolic link is removed itself, not the file it points to.
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::createPrivateDirectory(const std::string& path) {
    if (!isSafeAbsolutePath(path)) {
        log("FileUtils: refused directory \"%s\"", path.c_str());
        return false;
    }
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        log("FileUtils: cannot create %s: %s", path.c_str(), errnoText().c_str());
        return false;
    }
    // mkdir's mode is cut by the umask, and an existing directory keeps its old one, so the mode
    // is set explicitly in both cases.
    if (::chmod(path.c_str(), 0700) != 0) {
        log("FileUtils: cannot protect %s: %s", path.c_str(), errnoText().c_str());
        return false;
    }
    return true;
}

}  // namespace engine

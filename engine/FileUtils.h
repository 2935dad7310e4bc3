#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class FileAccess {
    Shared,   // mode 0644
    Private,  // mode 0600: readable by the user only
};

// File access of the engine: the writable directory, the packaged resource roots and whole-file
// reads and atomic writes. Every path it is given is checked: empty names, NUL bytes and ".."
// components are refused. Safe to call from any thread.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Back to the defaults (tests).
    static void resetInstance();

    // The writable directory, ending in '/'. Default: $XDG_DATA_HOME/pdk-client/ or
    // ~/.local/share/pdk-client/. Created when first asked for.
    std::string getWritablePath();
    void setWritablePath(const std::string& directory);
    // Changes whenever the writable directory is set (a cheap check for callers that keep the path).
    std::uint64_t writablePathGeneration() const { return writablePathGeneration_.load(std::memory_order_acquire); }

    // The packaged resources, and those the build generates; each ends in '/'.
    std::string getResourceRoot() const;
    void setResourceRoot(const std::string& directory);
    std::string getGeneratedResourceRoot() const;
    void setGeneratedResourceRoot(const std::string& directory);

    // A relative name without "..", empty or "." components and NUL bytes.
    static bool isSafeRelativeName(std::string_view name);

    // The path of a packaged resource: the packaged root when the file is there, else the
    // generated root when it is there, else the path under the packaged root. Empty for an
    // absolute or unsafe name. The resources do not change while the roots stay: each name is
    // looked up once until a root is set again.
    std::string fullPathForFilename(std::string_view name) const;

    // Whole-file reads of an absolute path or a resource name; nullopt when the file cannot be read.
    std::optional<std::vector<std::uint8_t>> getFileData(const std::string& path) const;
    std::optional<std::string> getStringFromFile(const std::string& path) const;
    bool isFileExist(const std::string& path) const;

    // Writes an absolute path atomically: a temporary file in the same directory with the final
    // mode, then a rename over the target. Missing parent directories are created.
    bool writeFile(const std::string& path, std::string_view data, FileAccess access = FileAccess::Shared);
    // Copies a packaged resource to the same name in the writable directory (replacing it);
    // the destination path, or empty on failure.
    std::string copyPackagedFileToWritable(std::string_view name);
    // Removes a file at an absolute path; false when there was none or it could not be removed.
    bool removeFile(const std::string& path);
    // Creates a directory readable by the user only (mode 0700, also when it already existed).
    bool createPrivateDirectory(const std::string& path);

private:
    FileUtils();
    std::string resolve(const std::string& path) const;

    mutable std::mutex mutex_;
    std::string writablePath_;
    bool writablePathReady_ = false;
    std::atomic<std::uint64_t> writablePathGeneration_{0};
    std::string resourceRoot_;
    std::string generatedResourceRoot_;
    mutable std::unordered_map<std::string, std::string> resolvedNames_;
};

}  // namespace engine

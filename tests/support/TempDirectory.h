#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace testsupport {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pdk-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // The directory path with a trailing '/'.
    std::string path() const { return path_ + "/"; }
    // Empty when the directory could not be made.
    const std::string& location() const { return path_; }

private:
    std::string path_;
};

// The permission bits of a file, 0xFFFF when it cannot be read.
inline unsigned permissionsOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0xFFFFu;
    return info.st_mode & 07777u;
}

}  // namespace testsupport

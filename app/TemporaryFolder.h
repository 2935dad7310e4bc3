#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace app {

// A new private folder under the system's temporary directory ($TMPDIR, else /tmp), removed with
// everything in it when the object goes.
class TemporaryFolder {
public:
    // Nothing, with the reason on `errors`, when no folder can be made.
    static std::unique_ptr<TemporaryFolder> create(std::ostream& errors);

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    explicit TemporaryFolder(std::string path) : path_(std::move(path)) {}

    std::string path_;
};

}  // namespace app

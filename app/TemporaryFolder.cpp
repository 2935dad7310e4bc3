/*
 * Makes a uniquely named folder and hands it to an owner whose destructor deletes it with its
 * contents.
 */
#include "TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

std::unique_ptr<TemporaryFolder> TemporaryFolder::create(std::ostream& errors) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? std::filesystem::path("/tmp") : base) / "pdk-client-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so on success `pattern` holds the real path.
    if (!mkdtemp(pattern.data())) {
        errors << "pdk-client: cannot make a temporary folder " << pattern << ": " << std::strerror(errno) << "\n";
        return nullptr;
    }
    return std::unique_ptr<TemporaryFolder>(new TemporaryFolder(pattern));
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace app

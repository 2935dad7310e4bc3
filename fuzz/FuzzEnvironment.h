#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace fuzzsupport {

// What every target sets up once: a writable directory of its own (in memory where the machine
// has /dev/shm, so that the stores' synced writes stay cheap), which is the temporary directory
// too, web transfers that never leave the machine, and a log capture that keeps the console
// quiet. Call endInput() after each input.
class FuzzEnvironment {
public:
    // A proxy on a local port nobody listens on (the discard port).
    static constexpr const char* kUnreachableProxy = "http://127.0.0.1:9";

    FuzzEnvironment() {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "pdk-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        directory_ = pattern + "/";
        engine::FileUtils::getInstance()->setWritablePath(directory_);
        // The temporary directories of the client harness go there too.
        setenv("TMPDIR", pattern.c_str(), 1);
        // No request reaches the network: every transfer goes to a local port nobody listens on
        // and fails at once (host names from the input are never looked up).
        unsetenv("NO_PROXY");
        unsetenv("no_proxy");
        setenv("ALL_PROXY", kUnreachableProxy, 1);
        setenv("http_proxy", kUnreachableProxy, 1);
        setenv("HTTPS_PROXY", kUnreachableProxy, 1);
    }

    ~FuzzEnvironment() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    FuzzEnvironment(const FuzzEnvironment&) = delete;
    FuzzEnvironment& operator=(const FuzzEnvironment&) = delete;

    const std::string& directory() const { return directory_; }
    // The log lines of the input so far.
    std::vector<std::string> lines() const { return capture_.lines(); }

    // Forgets the log lines of the input and the client log file.
    void endInput() {
        capture_.clear();
        std::filesystem::remove(directory_ + "log.txt");
    }

    static FuzzEnvironment& get() {
        static FuzzEnvironment environment;
        return environment;
    }

private:
    std::string directory_;
    engine::LogCapture capture_;
};

}  // namespace fuzzsupport

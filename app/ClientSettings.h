#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class LocalJavaHost;
}

namespace app {

// Run settings of the desktop client, read from a settings file of "key = value" lines (blank
// lines and lines starting with '#' are skipped):
//   activity_hosts  the activity host names, "%d" taking the host number 0-5 (one name for all)
//   activity_port   their port
//   analytics_key   the analytics application key
//   writable_dir    the client's writable directory (default: the user's data folder, or for a
//                   stand-alone run a temporary folder removed at exit)
//   java.<method>   what the host app's String method <method> answers (e.g. java.getdataCid)
struct ClientSettings {
    std::optional<std::string> activityHosts;
    std::optional<int> activityPort;
    std::optional<std::string> analyticsKey;
    std::optional<std::string> writableDir;
    std::vector<std::pair<std::string, std::string>> javaAnswers;
};

// Nothing, with the reason in `errors`, when the file cannot be read or a line is not valid.
std::optional<ClientSettings> readClientSettings(const std::string& path, std::ostream& errors);

// Installs the settings for the run (before the client starts); the host app's answers go to `host`.
void applyClientSettings(const ClientSettings& settings, platform::LocalJavaHost& host);

}  // namespace app

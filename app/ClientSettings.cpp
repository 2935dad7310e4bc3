/*
 * Reads the settings file line by line into optional fields and later hands the ones present to
 * the parts of the client that use them. An absent key stays distinguishable from an empty value,
 * so applying leaves the defaults alone where the file says nothing. The first invalid line ends
 * the reading and no partial settings are returned.
 */
#include "ClientSettings.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/ActivityHosts.h"
#include "application/AppDelegate.h"
#include "engine/FileUtils.h"
#include "platform/LocalJavaHost.h"

namespace app {

namespace {

std::string trimmed(const std::string& text) {
    // The carriage return counts as blank so that files with Windows line ends give the same keys
    // and values.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<ClientSettings> readClientSettings(const std::string& path, std::ostream& errors) {
    std::error_code error;
    // Checked apart because on some systems a folder opens like a file and fails only at the first
    // read. A missing path gives false here and is reported by the open below.
    if (std::filesystem::is_directory(path, error)) {
        errors << "pdk-client: cannot read settings file '" << path << "': it is a folder\n";
        return std::nullopt;
    }
    std::ifstream file(path);
    if (!file) {
        errors << "pdk-client: cannot read settings file '" << path << "': " << std::strerror(errno) << "\n";
        return std::nullopt;
    }
    ClientSettings settings;
    std::string line;
    // Skipped lines are counted too, so the number in a message matches the one in a text editor.
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        // Splits at the first '=', so a value may contain more of them: "java.x = a=b" gives the
        // value "a=b". Without one the key stays empty and is refused below.
        const auto equals = text.find('=');
        const std::string key = equals == std::string::npos ? std::string() : trimmed(text.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : trimmed(text.substr(equals + 1));
        auto bad = [&](const char* why) {
            errors << "pdk-client: " << path << ":" << number << ": " << why << "\n";
            return std::nullopt;
        };
        if (key.empty()) return bad("expected key = value");
        if (key == "activity_hosts") {
            if (value.empty()) return bad("empty host name");
            settings.activityHosts = value;
        } else if (key == "activity_port") {
            int port = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            // The whole value has to be the number: "80x" stops early, an empty value is no
            // number, and 70000 parses but is out of range.
            if (ec != std::errc() || ptr != value.data() + value.size() || port < 1 || port > 65535)
                return bad("port must be 1-65535");
            settings.activityPort = port;
        } else if (key == "analytics_key") {
            settings.analyticsKey = value;
        } else if (key == "writable_dir") {
            if (value.empty()) return bad("empty directory");
            // A relative path is resolved against the current directory now. A folder that does
            // not exist yet is accepted; an existing file of that name is not.
            const std::filesystem::path folder = std::filesystem::absolute(value, error);
            if (error || (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)))
                return bad("writable_dir is not a folder");
            settings.writableDir = folder.string();
        } else if (key.starts_with("java.") && key.size() > 5) {
            // The length test refuses a bare "java." with no method name. Repeated methods are
            // kept in file order, while for the other keys the last line wins.
            settings.javaAnswers.emplace_back(key.substr(5), value);
        } else {
            return bad("unknown key");
        }
    }
    // getline ends the loop at the end of the file and on a read error alike; this tells them
    // apart.
    if (file.bad()) {
        errors << "pdk-client: cannot read settings file '" << path << "'\n";
        return std::nullopt;
    }
    return settings;
}

void applyClientSettings(const ClientSettings& settings, platform::LocalJavaHost& host) {
    if (settings.activityHosts || settings.activityPort) {
        // configure takes host and port together, so the one not given is filled with the value in
        // force. A file with only a port keeps the current host pattern.
        ActivityHosts::configure(settings.activityHosts.value_or(ActivityHosts::pattern()),
                                 settings.activityPort.value_or(ActivityHosts::port()));
    }
    if (settings.analyticsKey) AppDelegate::analyticsKey = *settings.analyticsKey;
    if (settings.writableDir) engine::FileUtils::getInstance()->setWritablePath(*settings.writableDir);
    for (const auto& [method, answer] : settings.javaAnswers) host.setAnswer(method, answer);
}

}  // namespace app

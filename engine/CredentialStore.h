#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/KeyValueXml.h"

namespace engine {

// Protected storage for named secrets ("messageName", "password", "tempword"). They live in
// their own file, readable by the user only: "credentials/secrets.xml" under the writable
// directory, the directory mode 0700 and the file mode 0600 from its creation on, replaced
// atomically on every change. Secret values are never logged and never reach the settings
// file. Follows the writable directory like SettingsStore. Safe to call from any thread.
class CredentialStore {
public:
    static constexpr const char* kDirectoryName = "credentials";
    static constexpr const char* kFileName = "secrets.xml";

    static CredentialStore* getInstance();
    // Forgets what was loaded (tests): the next access reads the file again, as after a restart.
    static void resetInstance();

    // The secret, or empty text when none is stored under the name.
    std::string getSecret(std::string_view name);
    // Reads back byte for byte. False when the file could not be written or the name or value holds
    // a NUL byte (logged); the store then keeps its previous content.
    bool setSecret(std::string_view name, std::string_view value);
    bool removeSecret(std::string_view name);

    std::string filePath() const;

private:
    CredentialStore() = default;
    void ensureLoaded();
    bool save(const KeyValueMap& values);

    std::mutex mutex_;
    std::string loadedPath_;
    KeyValueMap secrets_;
};

}  // namespace engine

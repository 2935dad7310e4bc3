#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/KeyValueXml.h"

namespace engine {

// The engine's key-value store: typed values under text keys, kept in one XML file
// ("UserDefault.xml") in the writable directory. Every set that changes a value rewrites the
// file at once (atomically), so a value survives a restart as soon as the set returns; flush()
// retries a write that failed. Text reads back byte for byte; a key or text with a NUL byte is
// refused (logged, nothing changes). A value that does not read as the asked type gives the default.
// The store follows the writable directory: when it changes, the next access loads the file
// there. Safe to call from any thread.
class SettingsStore {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    static SettingsStore* getInstance();
    // Forgets what was loaded (tests): the next access reads the file again, as after a restart.
    static void resetInstance();

    bool getBoolForKey(std::string_view key, bool defaultValue = false);
    int getIntegerForKey(std::string_view key, int defaultValue = 0);
    float getFloatForKey(std::string_view key, float defaultValue = 0.0f);
    double getDoubleForKey(std::string_view key, double defaultValue = 0.0);
    std::string getStringForKey(std::string_view key, std::string_view defaultValue = {});

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);

    // Writes the file if a previous write failed; true when the file holds every value.
    bool flush();

    std::string filePath() const;

private:
    SettingsStore() = default;
    // Loads the file of the current writable directory when it is not the one loaded. Needs mutex_.
    void ensureLoaded();
    const std::string* find(std::string_view key);
    void store(std::string_view key, std::string text);

    std::mutex mutex_;
    std::string loadedPath_;
    KeyValueMap values_;
    bool dirty_ = false;
};

}  // namespace engine

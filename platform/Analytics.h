#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// The analytics SDK stand-in: it records every report for tests. Thread-safe.
class Analytics {
public:
    using Attributes = std::map<std::string, std::string>;

    enum class Kind { JniInit, Start, Background, Foreground, BeginScreen, EndScreen, Event, BeginTimedEvent,
                      EndTimedEvent, End };

    struct Record {
        Kind kind;
        // Start: the application key; JniInit: the activity class; screens and events: their name.
        std::string name;
        // Start: the channel id; timed events: their key.
        std::string key;
        Attributes attributes;

        bool operator==(const Record&) const = default;
    };

    // The application key of this build.
    static const char* buildAppKey() { return PDK_ANALYTICS_APP_KEY; }

    static void initJni(void* javaVm, const std::string& activityClass);
    static void start(const std::string& appKey, const std::string& channelId);
    static void enterBackground();
    static void enterForeground();
    static void beginScreen(const std::string& name);
    static void endScreen(const std::string& name);
    static void event(const std::string& name, const Attributes& attributes = {});
    static void beginTimedEvent(const std::string& name, const std::string& key, const Attributes& attributes = {});
    static void endTimedEvent(const std::string& name, const std::string& key);
    static void end();

    static std::vector<Record> records();
    static std::vector<Record> recordsOf(Kind kind);
    static void* javaVm();
    static void reset();
};

}  // namespace platform

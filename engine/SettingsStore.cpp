/*
 * Keeps settings as text in a map that mirrors one XML file, converting to and from typed values
 * at the edges. Getters go through find() and setters through store(), and both first call
 * ensureLoaded(), which reloads the map when the writable directory has changed. A setter writes
 * the whole map out at once, and dirty_ remembers a failed write for a later retry. The public
 * getters, setters and flush() take mutex_, which is not recursive, so the private helpers expect
 * it held and must not call back into them.
 */
#include "engine/SettingsStore.h"

#include <charconv>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/KeyValueXml.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kRootName = "settings";

// The whole text has to be a number: "12abc", " 12", "+5" and empty text all fail, as does a value
// out of range for the type. Parsing does not depend on the locale.
template <typename Number>
bool parseNumber(const std::string& text, Number& out) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(begin, end, out);
    return error == std::errc() && next == end;
}

// For floating-point values to_chars gives the shortest text that reads back as the same value, so
// 0.1f is stored as "0.1".
template <typename Number>
std::string formatNumber(Number value) {
    char buffer[64];
    const auto [next, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, next) : std::string("0");
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    static SettingsStore instance;
    return &instance;
}

void SettingsStore::resetInstance() {
    SettingsStore* store = getInstance();
    std::lock_guard<std::mutex> lock(store->mutex_);
    // An empty path no longer matches filePath(), which is what makes the next access load again.
    // Values whose write had failed are dropped.
    store->loadedPath_.clear();
    store->values_.clear();
    store->dirty_ = false;
}

// Built anew at each call, which is how ensureLoaded() notices a changed directory.
std::string SettingsStore::filePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

void SettingsStore::ensureLoaded() {
    const std::string path = filePath();
    if (path == loadedPath_) return;
    // Recorded before reading, so a malformed file is read and logged once, not at every access.
    loadedPath_ = path;
    // dirty_ speaks only for the file at loadedPath_; a failed write to the previous path is not
    // retried after the switch.
    dirty_ = false;
    if (KeyValueXml::read(path, kRootName, values_) == KeyValueXml::ReadResult::Malformed)
        log("SettingsStore: %s is malformed; starting with no settings", path.c_str());
}

// The pointer leads into values_, so it is good only while mutex_ is held and the map is
// unchanged. Callers parse or copy the text before they unlock.
const std::string* SettingsStore::find(std::string_view key) {
    ensureLoaded();
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void SettingsStore::store(std::string_view key, std::string text) {
    if (key.empty()) {
        ENGINE_ASSERT(false, "SettingsStore: empty key ignored");
        return;
    }
    if (!KeyValueXml::storable(key) || !KeyValueXml::storable(text)) {
        log("SettingsStore: the value for key \"%s\" holds a NUL byte, which the settings file cannot keep; "
            "not stored", std::string(key).c_str());
        return;
    }
    ensureLoaded();
    auto it = values_.find(key);
    // An unchanged value costs no write, unless an earlier write failed; then setting even the
    // same value tries again.
    if (it != values_.end() && it->second == text && !dirty_) return;
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(text));
    } else {
        it->second = std::move(text);
    }
    // After a failed write the new value stays in memory and getters return it; the next store()
    // or flush() retries with the full map.
    dirty_ = !KeyValueXml::write(loadedPath_, kRootName, values_, FileAccess::Shared);
}

bool SettingsStore::getBoolForKey(std::string_view key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    // Only these exact spellings count, so "1" or "TRUE" gives the default.
    if (*text == "true") return true;
    if (*text == "false") return false;
    return defaultValue;
}

int SettingsStore::getIntegerForKey(std::string_view key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    int value = 0;
    return text && parseNumber(*text, value) ? value : defaultValue;
}

float SettingsStore::getFloatForKey(std::string_view key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    float value = 0;
    // from_chars accepts "inf" and "nan", and the float setter can store them, so they are turned
    // into the default here.
    return text && parseNumber(*text, value) && std::isfinite(value) ? value : defaultValue;
}

double SettingsStore::getDoubleForKey(std::string_view key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    double value = 0;
    return text && parseNumber(*text, value) && std::isfinite(value) ? value : defaultValue;
}

std::string SettingsStore::getStringForKey(std::string_view key, std::string_view defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? *text : std::string(defaultValue);
}

void SettingsStore::setBoolForKey(std::string_view key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    store(key, value ? "true" : "false");
}

void SettingsStore::setIntegerForKey(std::string_view key, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    store(key, formatNumber(value));
}

void SettingsStore::setFloatForKey(std::string_view key, float value) {
    std::lock_guard<std::mutex> lock(mutex_);
    store(key, formatNumber(value));
}

void SettingsStore::setDoubleForKey(std::string_view key, double value) {
    std::lock_guard<std::mutex> lock(mutex_);
    store(key, formatNumber(value));
}

void SettingsStore::setStringForKey(std::string_view key, std::string_view value) {
    std::lock_guard<std::mutex> lock(mutex_);
    store(key, std::string(value));
}

bool SettingsStore::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Runs before the dirty_ test, so after a change of directory this loads the new file and
    // returns true without writing.
    ensureLoaded();
    if (!dirty_) return true;
    dirty_ = !KeyValueXml::write(loadedPath_, kRootName, values_, FileAccess::Shared);
    return !dirty_;
}

}  // namespace engine

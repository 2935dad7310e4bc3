/*
 * Keeps analytics reports in memory, in one process-wide recorder guarded by a mutex. Each
 * reporting method passes its values to add(), which appends one record, so the list holds reports
 * in the order they took the lock. The readers return copies made under that lock, which later
 * reports or reset() do not change.
 */
#include "platform/Analytics.h"

#include <mutex>

namespace platform {

namespace {

struct Recorder {
    std::mutex mutex;
    std::vector<Analytics::Record> records;
    void* javaVm = nullptr;
};

Recorder& recorder() {
    // Built on first use, with initialisation that C++ makes thread-safe, so it does not depend on
    // the order in which static objects are set up.
    static Recorder instance;
    return instance;
}

void add(Analytics::Kind kind, std::string name = {}, std::string key = {}, Analytics::Attributes attributes = {}) {
    Recorder& r = recorder();
    std::lock_guard lock(r.mutex);
    r.records.push_back({kind, std::move(name), std::move(key), std::move(attributes)});
}

}  // namespace

void Analytics::initJni(void* vm, const std::string& activityClass) {
    {
        // The inner scope releases the mutex before add() locks it again; std::mutex is not
        // recursive, so holding it across that call would deadlock.
        std::lock_guard lock(recorder().mutex);
        recorder().javaVm = vm;
    }
    add(Kind::JniInit, activityClass);
}

void Analytics::start(const std::string& appKey, const std::string& channelId) { add(Kind::Start, appKey, channelId); }
void Analytics::enterBackground() { add(Kind::Background); }
void Analytics::enterForeground() { add(Kind::Foreground); }
void Analytics::beginScreen(const std::string& name) { add(Kind::BeginScreen, name); }
void Analytics::endScreen(const std::string& name) { add(Kind::EndScreen, name); }

void Analytics::event(const std::string& name, const Attributes& attributes) {
    add(Kind::Event, name, {}, attributes);
}

void Analytics::beginTimedEvent(const std::string& name, const std::string& key, const Attributes& attributes) {
    add(Kind::BeginTimedEvent, name, key, attributes);
}

void Analytics::endTimedEvent(const std::string& name, const std::string& key) { add(Kind::EndTimedEvent, name, key); }
void Analytics::end() { add(Kind::End); }

std::vector<Analytics::Record> Analytics::records() {
    std::lock_guard lock(recorder().mutex);
    return recorder().records;
}

std::vector<Analytics::Record> Analytics::recordsOf(Kind kind) {
    std::lock_guard lock(recorder().mutex);
    // Matching records keep their recorded order; a kind never reported gives an empty vector.
    std::vector<Record> out;
    for (const auto& record : recorder().records)
        if (record.kind == kind) out.push_back(record);
    return out;
}

void* Analytics::javaVm() {
    std::lock_guard lock(recorder().mutex);
    return recorder().javaVm;
}

void Analytics::reset() {
    std::lock_guard lock(recorder().mutex);
    recorder().records.clear();
    // The VM pointer goes too, so javaVm() gives nullptr until the next initJni().
    recorder().javaVm = nullptr;
}

}  // namespace platform

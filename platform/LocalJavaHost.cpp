/*
 * Stands in for the Java side by answering calls from in-memory tables. The typed entry points all
 * pass through call(), which checks the request, logs it, looks up the answer and runs a handler;
 * they differ in the return descriptor they demand and in how they read the answer text. One mutex
 * guards the tables, the log and the settings, so one thread can change answers while another
 * calls.
 */
#include "platform/LocalJavaHost.h"

#include <cstdlib>
#include <fstream>

#include "platform/HostMethods.h"

namespace platform {

LocalJavaHost::LocalJavaHost() : mainThread_(std::this_thread::get_id()) {}

std::shared_ptr<LocalJavaHost> LocalJavaHost::desktop() {
    auto host = std::make_shared<LocalJavaHost>();
    host->setAnswer("getdataVersionName", kDesktopVersionName);
    return host;
}

bool LocalJavaHost::getActivity() {
    std::lock_guard lock(mutex_);
    return activity_;
}

std::optional<std::string> LocalJavaHost::call(const std::string& name, const std::string& signature,
                                               const JavaArgs& args, std::string_view result) {
    JavaCall record{name, signature, args};
    Handler handler;
    std::optional<std::string> answer;
    {
        std::lock_guard lock(mutex_);
        const char* known = hostMethodSignature(name.c_str());
        // The signature must equal the known one and also fit the entry point used: a method known
        // as "(I)V" is not found through callInt, because it does not end in ")I".
        record.found = activity_ && known && signature == known && signature.ends_with(result) &&
                       !removed_.contains(name);
        record.onMainThread = std::this_thread::get_id() == mainThread_;
        // Logged before the early return, so a call to a missing method still shows up in calls(),
        // with found false.
        calls_.push_back(record);
        if (!record.found) return std::nullopt;
        auto found = answers_.find(name);
        // A method that exists but has no answer gives "", which keeps nullopt for calls that were
        // not found.
        answer = found == answers_.end() ? std::string() : found->second;
        if (auto h = handlers_.find(name); h != handlers_.end()) handler = h->second;
    }
    // Runs on a copy and after the lock is released, since the mutex is not recursive and a
    // handler may call back into this host. The answer is already taken, so a setAnswer() made
    // here counts from the next call on.
    if (handler) handler(record);
    return answer;
}

bool LocalJavaHost::callVoid(const std::string& name, const std::string& signature, const JavaArgs& args) {
    return call(name, signature, args, ")V").has_value();
}

std::optional<std::string> LocalJavaHost::callString(const std::string& name, const std::string& signature,
                                                     const JavaArgs& args) {
    return call(name, signature, args, ")Ljava/lang/String;");
}

std::optional<int> LocalJavaHost::callInt(const std::string& name, const std::string& signature,
                                          const JavaArgs& args) {
    auto answer = call(name, signature, args, ")I");
    if (!answer) return std::nullopt;
    // strtol stops at the first non-digit: "12abc" reads as 12, and text without a leading number
    // reads as 0.
    return static_cast<int>(std::strtol(answer->c_str(), nullptr, 10));
}

void LocalJavaHost::setAnswer(const std::string& name, const std::string& answer) {
    std::lock_guard lock(mutex_);
    answers_[name] = answer;
}

bool LocalJavaHost::loadAnswers(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=', so "a=b=c" sets the answer of "a" to "b=c". A repeated name
        // keeps its last answer.
        const auto equals = line.find('=');
        if (equals == std::string::npos) return false;
        setAnswer(line.substr(0, equals), line.substr(equals + 1));
    }
    return true;
}

void LocalJavaHost::setHandler(const std::string& name, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[name] = std::move(handler);
}

void LocalJavaHost::setActivity(bool present) {
    std::lock_guard lock(mutex_);
    activity_ = present;
}

void LocalJavaHost::removeMethod(const std::string& name) {
    std::lock_guard lock(mutex_);
    removed_.insert(name);
}

// Applies to later calls only; records already logged keep the onMainThread value they were given.
void LocalJavaHost::setMainThread(std::thread::id thread) {
    std::lock_guard lock(mutex_);
    mainThread_ = thread;
}

std::vector<JavaCall> LocalJavaHost::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<JavaCall> LocalJavaHost::callsTo(const std::string& name) const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCall> out;
    for (const auto& record : calls_)
        if (record.name == name) out.push_back(record);
    return out;
}

std::vector<JavaCall> LocalJavaHost::offMainThreadCalls() const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCall> out;
    for (const auto& record : calls_)
        if (!record.onMainThread) out.push_back(record);
    return out;
}

void LocalJavaHost::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace platform

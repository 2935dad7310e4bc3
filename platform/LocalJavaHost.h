#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/JavaHost.h"

namespace platform {

struct JavaCall {
    std::string name;
    std::string signature;
    JavaArgs args;
    bool found = false;         // false when the activity or the method was missing
    bool onMainThread = false;  // the game calls the host from the main thread only
};

// An in-process host app: it has every activity method of hostActivityMethods(), answers from a table,
// records every call and can run a handler when a method is called. Thread-safe.
class LocalJavaHost : public JavaHost {
public:
    using Handler = std::function<void(const JavaCall&)>;

    // The main thread is the thread that creates the host until setMainThread() says otherwise.
    LocalJavaHost();

    // The host app of the desktop build: it answers the build's version name
    // ("getdataVersionName", kDesktopVersionName) as a phone's host app does.
    static constexpr const char* kDesktopVersionName = "1.0.0";
    static std::shared_ptr<LocalJavaHost> desktop();

    bool getActivity() override;
    bool callVoid(const std::string& name, const std::string& signature, const JavaArgs& args) override;
    std::optional<std::string> callString(const std::string& name, const std::string& signature,
                                          const JavaArgs& args) override;
    std::optional<int> callInt(const std::string& name, const std::string& signature,
                               const JavaArgs& args) override;

    // Answers of String and int methods (int methods read the text as a decimal number). Unset: "" and 0.
    void setAnswer(const std::string& name, const std::string& answer);
    // Reads "method=answer" lines; blank lines and lines starting with '#' are skipped.
    // False when the file cannot be read or a line has no '='; the lines before it are kept.
    bool loadAnswers(const std::string& path);

    // Runs on the calling thread after the call is recorded.
    void setHandler(const std::string& name, Handler handler);

    void setActivity(bool present);
    void removeMethod(const std::string& name);
    void setMainThread(std::thread::id thread);

    std::vector<JavaCall> calls() const;
    std::vector<JavaCall> callsTo(const std::string& name) const;
    std::vector<JavaCall> offMainThreadCalls() const;
    void clearCalls();

private:
    // Records the call; returns its answer text, or nullopt when the method is missing or its signature
    // does not end in `result`.
    std::optional<std::string> call(const std::string& name, const std::string& signature, const JavaArgs& args,
                                    std::string_view result);

    mutable std::mutex mutex_;
    std::thread::id mainThread_;
    bool activity_ = true;
    std::set<std::string> removed_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, Handler> handlers_;
    std::vector<JavaCall> calls_;
};

}  // namespace platform

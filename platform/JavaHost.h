#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// An argument of a Java call: a text (handed over as UTF-8) or a Java int.
using JavaArg = std::variant<std::string, int>;
using JavaArgs = std::vector<JavaArg>;

// The way the game reaches the Java host app: instance methods of the activity object that the static
// "rtnActivity" of "com/velto/cardgame/Kelvaro_App" returns, looked up by name and JNI signature.
// A call whose activity or method is missing is not made: void calls return false, the others nullopt.
class JavaHost {
public:
    static constexpr const char* kActivityClass = "com/velto/cardgame/Kelvaro_App";
    static constexpr const char* kStringGetter = "()Ljava/lang/String;";

    virtual ~JavaHost() = default;

    // Whether the activity object can be had.
    virtual bool getActivity() = 0;

    virtual bool callVoid(const std::string& name, const std::string& signature, const JavaArgs& args) = 0;
    virtual std::optional<std::string> callString(const std::string& name, const std::string& signature,
                                                  const JavaArgs& args) = 0;
    virtual std::optional<int> callInt(const std::string& name, const std::string& signature,
                                       const JavaArgs& args) = 0;

    std::optional<std::string> callStringMethod(const std::string& name) {
        return callString(name, kStringGetter, {});
    }

    // The process-wide host: a LocalJavaHost unless one was set. nullptr installs a fresh local host.
    static std::shared_ptr<JavaHost> current();
    static void setCurrent(std::shared_ptr<JavaHost> host);
};

}  // namespace platform

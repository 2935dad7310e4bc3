#pragma once

#include <jni.h>

#include "platform/JavaHost.h"

namespace platform {

// The host app through real JNI on the VM of JniHelper. Every call looks up the activity through the
// static "rtnActivity" and the method by name and signature. Signatures may take only int and String
// parameters; a call whose arguments do not match its signature is not made. A Java exception thrown by
// a lookup or a call is cleared and the call counts as not made.
class JniJavaHost : public JavaHost {
public:
    bool getActivity() override;
    bool callVoid(const std::string& name, const std::string& signature, const JavaArgs& args) override;
    std::optional<std::string> callString(const std::string& name, const std::string& signature,
                                          const JavaArgs& args) override;
    std::optional<int> callInt(const std::string& name, const std::string& signature,
                               const JavaArgs& args) override;

private:
    enum class Result { Void, String, Int };
    struct Outcome {
        bool made = false;
        jint number = 0;
        std::string text;
    };
    Outcome invoke(const std::string& name, const std::string& signature, const JavaArgs& args, Result result);
};

}  // namespace platform

/*
 * Calls methods of the Java activity through JNI. The three typed calls share invoke(), which
 * checks the arguments against the signature, obtains the environment, class, activity object and
 * method in turn, and then makes the call. A step that fails returns a default Outcome, whose made
 * is false, and the typed calls turn that into false or nullopt.
 */
#include "platform/JniJavaHost.h"

#include <vector>

#include "platform/JniHelper.h"

namespace platform {

namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

// Whether `args` fit the parameter list of `signature` (ints and Strings only) and its result is `result`.
bool argumentsFit(const std::string& signature, const JavaArgs& args, const std::string& result) {
    if (signature.empty() || signature.front() != '(') return false;
    const auto close = signature.find(')');
    if (close == std::string::npos || signature.substr(close + 1) != result) return false;
    // Walks the parameters from just after the '('. For "(Ljava/lang/String;I)V" with a text and
    // an int, at goes from 1 to 19, then to 20, where the ')' stands.
    std::size_t at = 1;
    for (const JavaArg& arg : args) {
        if (std::holds_alternative<int>(arg)) {
            // Reaching the ')' here means there are more arguments than parameters.
            if (at >= close || signature[at] != 'I') return false;
            ++at;
        } else {
            if (signature.compare(at, std::char_traits<char>::length(kStringType), kStringType) != 0) return false;
            at += std::char_traits<char>::length(kStringType);
        }
    }
    // Stopping short of the ')' means too few arguments.
    return at == close;
}

// The activity object, or nullptr (pending exceptions cleared).
jobject activity(JNIEnv* env, jclass activityClass) {
    jmethodID rtnActivity = env->GetStaticMethodID(activityClass, "rtnActivity", "()Ljava/lang/Object;");
    // A failed lookup leaves a Java exception pending, which has to be cleared before the next JNI
    // call.
    if (JniHelper::clearException(env) || !rtnActivity) return nullptr;
    jobject object = env->CallStaticObjectMethod(activityClass, rtnActivity);
    if (JniHelper::clearException(env)) return nullptr;
    return object;
}

}  // namespace

bool JniJavaHost::getActivity() {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return false;
    LocalRef<jclass> activityClass(env, env->FindClass(kActivityClass));
    if (JniHelper::clearException(env) || !activityClass) return false;
    LocalRef<jobject> object(env, activity(env, activityClass.get()));
    // Only the object's presence is reported; both local references are deleted on return.
    return static_cast<bool>(object);
}

JniJavaHost::Outcome JniJavaHost::invoke(const std::string& name, const std::string& signature,
                                         const JavaArgs& args, Result result) {
    const char* resultType = result == Result::Void ? "V" : result == Result::Int ? "I" : kStringType;
    // The Call...MethodA functions read as many values as the signature names and do not check
    // their types, so a mismatch has to be stopped before the call.
    if (!argumentsFit(signature, args, resultType)) return {};
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return {};
    LocalRef<jclass> activityClass(env, env->FindClass(kActivityClass));
    if (JniHelper::clearException(env) || !activityClass) return {};
    LocalRef<jobject> object(env, activity(env, activityClass.get()));
    if (!object) return {};
    jmethodID method = env->GetMethodID(activityClass.get(), name.c_str(), signature.c_str());
    if (JniHelper::clearException(env) || !method) return {};

    // Each jvalue is a union: i carries an int, l an object reference.
    std::vector<jvalue> values(args.size());
    std::vector<jstring> strings;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const int* number = std::get_if<int>(&args[i])) {
            values[i].i = *number;
        } else {
            jstring text = JniHelper::newString(env, std::get<std::string>(args[i]));
            // Remembered for deletion after the call; on a thread that stays attached and does not
            // return to Java, local references would otherwise pile up.
            strings.push_back(text);
            values[i].l = text;
        }
    }

    Outcome outcome;
    switch (result) {
    case Result::Void:
        env->CallVoidMethodA(object.get(), method, values.data());
        break;
    case Result::Int:
        outcome.number = env->CallIntMethodA(object.get(), method, values.data());
        break;
    case Result::String: {
        LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethodA(object.get(), method, values.data())));
        // The result is read only when nothing was thrown, as string functions may not run with an
        // exception pending. A Java null gives "", so the call still counts as made.
        if (!env->ExceptionCheck()) outcome.text = JniHelper::toUtf8(env, text.get());
        break;
    }
    }
    // Clearing the exception also decides the outcome: number and text count only if nothing was
    // thrown.
    outcome.made = !JniHelper::clearException(env);
    for (jstring text : strings)
        if (text) env->DeleteLocalRef(text);
    return outcome;
}

bool JniJavaHost::callVoid(const std::string& name, const std::string& signature, const JavaArgs& args) {
    return invoke(name, signature, args, Result::Void).made;
}

std::optional<std::string> JniJavaHost::callString(const std::string& name, const std::string& signature,
                                                   const JavaArgs& args) {
    Outcome outcome = invoke(name, signature, args, Result::String);
    if (!outcome.made) return std::nullopt;
    // A member of a local is not moved implicitly on return, so std::move avoids copying the text.
    return std::move(outcome.text);
}

std::optional<int> JniJavaHost::callInt(const std::string& name, const std::string& signature,
                                        const JavaArgs& args) {
    const Outcome outcome = invoke(name, signature, args, Result::Int);
    if (!outcome.made) return std::nullopt;
    return outcome.number;
}

}  // namespace platform

#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace platform {

// Access to the Java VM the library was loaded into.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread to the VM when it is not yet attached (it is
    // detached again when it ends). nullptr without a VM.
    static JNIEnv* getEnv();

    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);

    // Java string from UTF-8 text; bytes that are not UTF-8 become U+FFFD. nullptr when out of memory.
    static jstring newString(JNIEnv* env, std::string_view utf8);
    // UTF-8 text of a Java string; "" for null.
    static std::string toUtf8(JNIEnv* env, jstring text);
};

// Deletes a local reference when it goes out of scope.
template <class T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

}  // namespace platform

/*
 * Stores the VM pointer, finds or creates the calling thread's JNI environment, and converts
 * strings through UTF-16. setJavaVM() has to come first, since getEnv() gives nullptr until then.
 */
#include "platform/JniHelper.h"

#include <atomic>
#include <vector>

#include "platform/Utf16Text.h"

namespace platform {

namespace {

// Atomic because one thread may set the VM while others read it.
std::atomic<JavaVM*> javaVm{nullptr};

// Detaches a thread that getEnv() attached, when the thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    // Runs at thread exit. vm is set only by getEnv() after its own attach, so threads that were
    // already attached are left alone.
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

thread_local AttachedThread attachedThread;

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { javaVm = vm; }

JavaVM* JniHelper::getJavaVM() { return javaVm; }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = javaVm;
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED || vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    attachedThread.vm = vm;
    return static_cast<JNIEnv*>(env);
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jstring JniHelper::newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string converted = Utf16Text::fromUtf8(utf8);
    // jchar and char16_t are distinct types, so the units are copied instead of casting the
    // pointer.
    const std::vector<jchar> units(converted.begin(), converted.end());
    jstring text = env->NewString(units.data(), static_cast<jsize>(units.size()));
    // A failed NewString() leaves an exception pending, which would make most further JNI calls
    // invalid.
    clearException(env);
    return text;
}

std::string JniHelper::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearException(env);
        return {};
    }
    // The length is passed explicitly, as GetStringChars() does not promise a terminator; the copy
    // must be finished before the units are released.
    std::string out = Utf16Text::toUtf8(std::u16string(units, units + length));
    env->ReleaseStringChars(text, units);
    return out;
}

}  // namespace platform

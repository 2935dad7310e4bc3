#include "JvmSuite.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/JniHelper.h"

using platform::JniHelper;
using platform::LocalRef;

namespace jvm {

namespace {

// Null until JvmEnvironment::SetUp fills it; env() dereferences it without a check.
JavaVM* theVm = nullptr;
constexpr const char* kHostClass = "com/velto/cardgame/Kelvaro_App";

void failOnException(JNIEnv* e, const char* what) {
    // The exception must be cleared because most JNI functions may not be called while one is
    // pending. ADD_FAILURE is not fatal, so the test carries on after it.
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "Java exception in " << what;
    }
}

jmethodID hostStatic(JNIEnv* e, jclass host, const char* name, const char* signature) {
    jmethodID method = e->GetStaticMethodID(host, name, signature);
    failOnException(e, name);
    return method;
}

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The options hold a bare pointer into this string, so it has to outlive JNI_CreateJavaVM.
        std::string classPath = std::string("-Djava.class.path=") + PDK_HOST_STANDIN_JAR;
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        // With JNI_FALSE an option the VM does not know makes creation fail instead of being
        // skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* e = nullptr;
        if (JNI_CreateJavaVM(&theVm, reinterpret_cast<void**>(&e), &args) != JNI_OK) {
            std::fprintf(stderr, "cannot create the JVM\n");
            std::abort();
        }
        // The host loads the client library from its own class, so the library belongs to the class
        // loader of NativeCall and the JVM binds the native methods to its symbols; it calls JNI_OnLoad.
        LocalRef<jclass> host(e, e->FindClass(kHostClass));
        jmethodID load = host ? e->GetStaticMethodID(host.get(), "loadClientLibrary", "(Ljava/lang/String;)V") : nullptr;
        LocalRef<jstring> path(e, e->NewStringUTF(PDK_GAME_JNI_LIBRARY));
        if (load) e->CallStaticVoidMethod(host.get(), load, path.get());
        // Covers both a failed lookup and an exception thrown by the load itself, such as an
        // UnsatisfiedLinkError. Going on would only make the tests fail later with less telling
        // errors.
        if (!load || e->ExceptionCheck()) {
            e->ExceptionDescribe();
            std::abort();
        }
    }
};

// The initializer runs before main, which registers the environment ahead of RUN_ALL_TESTS without
// a custom main. GoogleTest takes ownership of the object, so it must not be deleted here.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

template <class Call>
void withHost(const char* what, Call call) {
    JNIEnv* e = env();
    LocalRef<jclass> host(e, e->FindClass(kHostClass));
    failOnException(e, what);
    call(e, host.get());
    failOnException(e, what);
}

}  // namespace

JavaVM* vm() { return theVm; }

JNIEnv* env() {
    // GetEnv succeeds only on a thread attached to the VM and yields null otherwise. The thread
    // that created the VM is attached already, so helpers belong on that thread.
    void* e = nullptr;
    theVm->GetEnv(&e, JNI_VERSION_1_4);
    return static_cast<JNIEnv*>(e);
}

void setAnswer(const std::string& method, const std::string& utf8Answer) {
    withHost("setAnswer", [&](JNIEnv* e, jclass host) {
        LocalRef<jstring> name(e, JniHelper::newString(e, method));
        LocalRef<jstring> answer(e, JniHelper::newString(e, utf8Answer));
        e->CallStaticVoidMethod(host, hostStatic(e, host, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V"),
                                name.get(), answer.get());
    });
}

void setActivityPresent(bool present) {
    withHost("setActivityPresent", [&](JNIEnv* e, jclass host) {
        e->CallStaticVoidMethod(host, hostStatic(e, host, "setActivityPresent", "(Z)V"),
                                present ? JNI_TRUE : JNI_FALSE);
    });
}

std::vector<std::string> takeCalls() {
    std::vector<std::string> calls;
    withHost("takeCalls", [&](JNIEnv* e, jclass host) {
        LocalRef<jobjectArray> taken(e, static_cast<jobjectArray>(e->CallStaticObjectMethod(
                                            host, hostStatic(e, host, "takeCalls", "()[Ljava/lang/String;"))));
        // Checked before the array is touched, since GetArrayLength may not run with an exception
        // pending. A null array skips the loop and gives an empty list.
        failOnException(e, "takeCalls");
        for (jsize i = 0; taken && i < e->GetArrayLength(taken.get()); ++i) {
            LocalRef<jstring> line(e, static_cast<jstring>(e->GetObjectArrayElement(taken.get(), i)));
            calls.push_back(JniHelper::toUtf8(e, line.get()));
        }
    });
    return calls;
}

void resetHost() {
    withHost("reset", [&](JNIEnv* e, jclass host) { e->CallStaticVoidMethod(host, hostStatic(e, host, "reset", "()V")); });
}

void reportFromHostThread(const std::string& entry, const std::vector<std::string>& texts,
                          const std::vector<int>& numbers) {
    withHost("reportFromHostThread", [&](JNIEnv* e, jclass host) {
        LocalRef<jclass> stringClass(e, e->FindClass("java/lang/String"));
        // The elements start as null and are filled one by one below; empty vectors become arrays
        // of length 0, not null.
        LocalRef<jobjectArray> textArray(
            e, e->NewObjectArray(static_cast<jsize>(texts.size()), stringClass.get(), nullptr));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            LocalRef<jstring> text(e, JniHelper::newString(e, texts[i]));
            e->SetObjectArrayElement(textArray.get(), static_cast<jsize>(i), text.get());
        }
        LocalRef<jintArray> numberArray(e, e->NewIntArray(static_cast<jsize>(numbers.size())));
        e->SetIntArrayRegion(numberArray.get(), 0, static_cast<jsize>(numbers.size()), numbers.data());
        LocalRef<jstring> name(e, JniHelper::newString(e, entry));
        e->CallStaticVoidMethod(host,
                                hostStatic(e, host, "reportFromHostThread", "(Ljava/lang/String;[Ljava/lang/String;[I)V"),
                                name.get(), textArray.get(), numberArray.get());
    });
}

std::string lastReportAnswer() {
    std::string answer;
    withHost("lastReportAnswer", [&](JNIEnv* e, jclass host) {
        LocalRef<jstring> text(e, static_cast<jstring>(e->CallStaticObjectMethod(
                                      host, hostStatic(e, host, "lastReportAnswer", "()Ljava/lang/String;"))));
        failOnException(e, "lastReportAnswer");
        answer = JniHelper::toUtf8(e, text.get());
    });
    return answer;
}

}  // namespace jvm

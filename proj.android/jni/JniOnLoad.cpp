#include <jni.h>

#include <memory>

#include "platform/Analytics.h"
#include "platform/JavaHost.h"
#include "platform/JniHelper.h"
#include "platform/JniJavaHost.h"

// The host app loaded the library: from now on the game reaches the Java side through this VM.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    platform::JniHelper::setJavaVM(vm);
    platform::JavaHost::setCurrent(std::make_shared<platform::JniJavaHost>());
    platform::Analytics::initJni(vm, platform::JavaHost::kActivityClass);
    return JNI_VERSION_1_4;
}

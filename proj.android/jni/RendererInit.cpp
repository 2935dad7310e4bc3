#include <jni.h>

#include "application/AppDelegate.h"

// The renderer created its GL surface: the first time the application starts, later times the
// GL state is restored.
extern "C" JNIEXPORT void JNICALL Java_com_velto_cardgame_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                 jint height) {
    AppDelegate::nativeInit(width, height);
}

// Native entries that the host app calls; each converts its arguments and reports to JavaCallbacks.

#include <jni.h>

#include "core/JavaCallbacks.h"
#include "platform/JniHelper.h"

using platform::JniHelper;

extern "C" {

// The VM finds this function by its exported name, built from package, class and method, and does
// not check the parameters against the Java declaration. Their order and types must therefore
// match it, which is why the unused jint keeps its place before cid.
JNIEXPORT void JNICALL Java_com_velto_cardgame_NativeCall_callBackC2(JNIEnv* env, jobject, jstring status,
                                                                     jstring orderId, jstring payType,
                                                                     jstring goodsCode, jstring goodsName,
                                                                     jint goodsItem, jint unitPrice,
                                                                     jint totalPrice, jint /*unused*/,
                                                                     jstring cid, jstring code) {
    JavaCallbacks::PaymentResult result;
    // The jstring arguments are local references, valid only during this call, so the result
    // carries UTF-8 text instead.
    result.status = JniHelper::toUtf8(env, status);
    result.orderId = JniHelper::toUtf8(env, orderId);
    result.payType = JniHelper::toUtf8(env, payType);
    result.goodsCode = JniHelper::toUtf8(env, goodsCode);
    result.goodsName = JniHelper::toUtf8(env, goodsName);
    result.goodsItem = goodsItem;
    result.unitPrice = unitPrice;
    result.totalPrice = totalPrice;
    result.cid = JniHelper::toUtf8(env, cid);
    result.code = JniHelper::toUtf8(env, code);
    JavaCallbacks::paymentResult(result);
}

JNIEXPORT void JNICALL Java_com_velto_cardgame_NativeCall_JavaGameActivitys(JNIEnv*, jobject) {
    JavaCallbacks::activityPageClosed();
}

// Passes on only the event: the string argument is ignored, but has to stay in the signature.
JNIEXPORT void JNICALL Java_com_velto_cardgame_NativeCall_updateApkbackSize(JNIEnv*, jobject, jstring) {
    JavaCallbacks::systemVolumeChanged();
}

// Carries no data; it just reports that the outside page has finished.
JNIEXPORT void JNICALL Java_com_velto_cardgame_NativeCall_JavaCamerac(JNIEnv*, jobject) {
    JavaCallbacks::outsidePageFinished();
}

// Runs in the opposite direction to the other entries: the Java caller gets the server address as
// a new Java string.
JNIEXPORT jstring JNICALL Java_com_velto_cardgame_NativeCall_getIPnative(JNIEnv* env, jobject) {
    return JniHelper::newString(env, JavaCallbacks::serverAddress());
}

// The image id is converted first, so the callback needs no JNI types.
JNIEXPORT void JNICALL Java_com_velto_cardgame_NativeCall_JavaImageUpdateNativeSuc(JNIEnv* env, jobject,
                                                                                   jstring imageId) {
    JavaCallbacks::headImageUpdated(JniHelper::toUtf8(env, imageId));
}

}  // extern "C"

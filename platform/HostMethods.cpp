/*
 * Pairs the names of activity methods with their JNI signatures in one constant table. Callers get
 * either the whole table as a span or a single signature found by name, so an added entry shows up
 * in both. Nothing changes at run time, so no locking is needed.
 */
#include "platform/HostMethods.h"

#include <cstring>

namespace platform {

namespace {

constexpr const char* kGetter = "()Ljava/lang/String;";
// In a JNI signature the parentheses hold the parameters and the result follows: here a String and
// two ints, returning V, void.
constexpr const char* kTextTwoInts = "(Ljava/lang/String;II)V";
constexpr const char* kCardPayment = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V";

// JNI finds methods by exact name and signature, so the spelling here has to equal the Java
// side's, odd or not.
constexpr HostMethod kMethods[] = {
    {"getdataImei", kGetter},
    {"getdataImsi", kGetter},
    {"getdataMac", kGetter},
    {"getdataModle", kGetter},
    {"getdataCid", kGetter},
    {"getdataVersionCode", kGetter},
    {"getdataVersionName", kGetter},
    {"getAcccount", kGetter},
    {"getPassword", kGetter},
    {"getExistSDCard", kGetter},
    {"getDownSizeToC", kGetter},
    {"backgroundUpdate", kGetter},
    {"getFriendSdPath", kGetter},
    {"getSystemcurtentSound", kGetter},
    {"getKeybordMove", kGetter},
    {"getFriendIconExist", "(Ljava/lang/String;II)Ljava/lang/String;"},
    {"saveAccount", "(Ljava/lang/String;)V"},
    {"savePassword", "(Ljava/lang/String;)V"},
    {"checkupdateVerSion", "(Ljava/lang/String;Ljava/lang/String;I)V"},
    {"startShareActivityNew", kTextTwoInts},
    {"startActivitysAndExchange", kTextTwoInts},
    {"startImageActivity", "(I)V"},
    {"IsHasFeeChanel", "(II)Ljava/lang/String;"},
    {"FeeTypeHuafei", kTextTwoInts},
    {"FeeTypeZhifubao", kTextTwoInts},
    {"FeeTypeyinlian", kTextTwoInts},
    {"FeeTypeyidong", kCardPayment},
    {"FeeTypeliantong", kCardPayment},
    {"FeeTypeGamecard", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;III)V"},
    {"setInputType", "(II)V"},
    {"setInputBut", "(I)V"},
    {"setHintText", "(Ljava/lang/String;)V"},
    {"getInputKeyboardStatus", "()I"},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const HostMethod> hostActivityMethods() { return kMethods; }

// Compares case-sensitively and returns the first match, so a name can have only one signature
// here. The name must not be null, as strcmp() reads it.
const char* hostMethodSignature(const char* name) {
    for (const HostMethod& method : kMethods)
        if (std::strcmp(method.name, name) == 0) return method.signature;
    return nullptr;
}

}  // namespace platform

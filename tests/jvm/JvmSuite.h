#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The one JVM of the test program (a process can create only one), with the host stand-in on its class
// path and the client library loaded into it.
namespace jvm {

JavaVM* vm();
JNIEnv* env();

// Static calls on the stand-in activity class.
void setAnswer(const std::string& method, const std::string& utf8Answer);
void setActivityPresent(bool present);
std::vector<std::string> takeCalls();
void resetHost();
// Calls a native entry from a new Java thread of the host and waits for that thread.
void reportFromHostThread(const std::string& entry, const std::vector<std::string>& texts,
                          const std::vector<int>& numbers);
std::string lastReportAnswer();

}  // namespace jvm

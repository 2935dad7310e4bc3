#pragma once

#include <span>

namespace platform {

struct HostMethod {
    const char* name;
    const char* signature;
};

// Every activity method of the host app that the game calls, with its JNI signature.
std::span<const HostMethod> hostActivityMethods();

// The signature of a known activity method, or nullptr.
const char* hostMethodSignature(const char* name);

}  // namespace platform

/*
 * Holds the process-wide host in a function-local static, created as a LocalJavaHost on first use
 * and read or replaced under one mutex.
 */
#include "platform/JavaHost.h"

#include <mutex>

#include "platform/LocalJavaHost.h"

namespace platform {

namespace {

std::mutex& currentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<JavaHost>& currentHost() {
    static std::shared_ptr<JavaHost> host = std::make_shared<LocalJavaHost>();
    return host;
}

}  // namespace

std::shared_ptr<JavaHost> JavaHost::current() {
    std::lock_guard lock(currentMutex());
    // The returned copy shares ownership, so a caller's host survives a later setCurrent().
    return currentHost();
}

void JavaHost::setCurrent(std::shared_ptr<JavaHost> host) {
    if (!host) host = std::make_shared<LocalJavaHost>();
    std::lock_guard lock(currentMutex());
    currentHost() = std::move(host);
}

}  // namespace platform

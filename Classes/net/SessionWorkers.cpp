#include "net/SessionWorkers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::mutex mutex;
std::condition_variable ended;
int count = 0;

}  // namespace

void SessionWorkers::start(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        ++count;
    }
    std::thread([work = std::move(work)]() mutable {
        work();
        work = nullptr;
        std::lock_guard lock(mutex);
        --count;
        ended.notify_all();
    }).detach();
}

int SessionWorkers::running() {
    std::lock_guard lock(mutex);
    return count;
}

bool SessionWorkers::waitAllEnded(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    return ended.wait_for(lock, timeout, [] { return count == 0; });
}

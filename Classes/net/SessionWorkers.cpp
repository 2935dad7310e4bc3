#include "net/SessionWorkers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::mutex mutex;
std::condition_variable ended;
int count = 0;
bool refusing = false;

}  // namespace

bool SessionWorkers::start(std::function<void()> work) {
    {
        // Counted under the lock the close takes: a worker either counts before the close, and
        // the stop waits for it, or never starts.
        std::lock_guard lock(mutex);
        if (refusing) return false;
        ++count;
    }
    std::thread([work = std::move(work)]() mutable {
        work();
        work = nullptr;
        std::lock_guard lock(mutex);
        --count;
        ended.notify_all();
    }).detach();
    return true;
}

int SessionWorkers::running() {
    std::lock_guard lock(mutex);
    return count;
}

bool SessionWorkers::waitAllEnded(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    return ended.wait_for(lock, timeout, [] { return count == 0; });
}

void SessionWorkers::close() {
    std::lock_guard lock(mutex);
    refusing = true;
}

bool SessionWorkers::closed() {
    std::lock_guard lock(mutex);
    return refusing;
}

void SessionWorkers::reopen() {
    std::lock_guard lock(mutex);
    refusing = false;
}

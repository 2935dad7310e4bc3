#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// The hand-over from any thread to the main thread. A posted step runs once on the main
// thread, in the first frame whose engine time is at least 0.1 s past the engine time at which
// it was posted; steps run in the order they were posted. The target (may be null) is retained
// from the post until the step has run, then released on the main thread.
class MainThreadQueue {
public:
    static constexpr double kDelay = 0.1;

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;
    ~MainThreadQueue();

    // Any thread. `now` is the engine time of the post.
    void post(Ref* target, std::function<void()> step, double now);
    // Main thread: runs every step due at engine time `now`.
    void runDue(double now);
    // Main thread: drops every waiting step, releasing the targets.
    void clear();
    std::size_t pendingCount() const;
    // Steps posted since the queue was made (any thread); tests wait on it for a worker's hand-over.
    std::uint64_t postedCount() const;

private:
    struct Step {
        Ref* target;
        std::function<void()> step;
        double due;
    };

    mutable std::mutex mutex_;
    std::vector<Step> steps_;
    std::uint64_t posted_ = 0;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <functional>

// The worker threads of the server session (receive threads, heartbeat sender, watchdog,
// reconnection). Each runs detached; the group counts them so that shutdown can wait, bounded,
// until every one has ended before the state they read goes away.
class SessionWorkers {
public:
    // Runs `work` on a new detached thread. Everything `work` holds is released before the
    // thread counts as ended.
    static void start(std::function<void()> work);
    static int running();
    // True once no worker runs; false when `timeout` passed first.
    static bool waitAllEnded(std::chrono::milliseconds timeout);
};

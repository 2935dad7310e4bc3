#pragma once

#include <chrono>
#include <functional>

// The worker threads of the server session (receive threads, heartbeat sender, watchdog,
// reconnection, connectors). Each runs detached; the group counts them so that shutdown can
// wait, bounded, until every one has ended before the state they read goes away. Once closed
// (the session's stop), the group starts no worker: what runs while the rest of the process
// goes down (a screen's exit that sends) cannot start one that outlives it.
class SessionWorkers {
public:
    // Runs `work` on a new detached thread. Everything `work` holds is released before the
    // thread counts as ended. False, and `work` is dropped unrun, while the group is closed.
    static bool start(std::function<void()> work);
    static int running();
    // True once no worker runs; false when `timeout` passed first.
    static bool waitAllEnded(std::chrono::milliseconds timeout);

    // Refuses every later start, until reopen().
    static void close();
    static bool closed();
    // A new session in the same process (the tests' fresh process state).
    static void reopen();
};

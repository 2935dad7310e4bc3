#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

class MsgBuffer;

// Keep-alive of the logged-in session: a sender thread sends the heartbeat request every 10 s
// (5 s after a failed send), a watchdog thread checks every 15 s when data last arrived. Both
// give up after three failures in a row. Also the central handlers of subs 516 (logged in
// elsewhere) and 517 (system notice), called by the message pump.
//
// Both threads sleep on the worker clock; a stop wakes them. At most one sender and one
// watchdog run: a start while a stopped thread has not yet ended keeps that thread running.
class HeartbeatPacket {
public:
    static constexpr unsigned kSub = 317;
    static constexpr std::chrono::seconds kSendInterval{10};
    static constexpr std::chrono::seconds kRetryInterval{5};
    static constexpr std::chrono::seconds kWatchInterval{15};
    static constexpr std::chrono::seconds kSilenceLimit{24};
    static constexpr std::chrono::seconds kFirstProbeWait{5};
    static constexpr std::chrono::seconds kSecondProbeWait{2};

    // Starts the sender (failure count 0) and then the watchdog.
    static void startHeartbeatPacket();
    // Stamps the receive time and starts the watchdog.
    static void startRecvHeartbeatPacket();
    // Stops the sender and the watchdog.
    static void endHeartbeatPacket();
    static void endRecvHeartbeatPacket();
    // Any thread: data arrived now.
    static void stampReceive();

    // Main thread, from the pump.
    static void rece_DISTANCE_LOGIN(MsgBuffer& frame);
    static void rece_SERVER_SYS_NOTIFY(MsgBuffer& frame);

    static bool senderRunning();
    static bool watchdogRunning();

    static std::atomic<bool> iswhile;       // the sender keeps running
    static std::atomic<bool> iswhile_recv;  // the watchdog keeps running
    // Seconds on the worker clock when data last arrived.
    static std::atomic<std::int64_t> recv_time;

private:
    static void sendLoop();
    static void watchLoop();
    static bool keepRunning(std::atomic<bool>& flag, bool& running);
    static std::int64_t nowSeconds();

    static std::atomic<int> errorCount;
    static std::atomic<int> recvCount;
};

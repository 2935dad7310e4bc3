#pragma once

#include "net/BSDSocketTest.h"

// The receive thread of one connection: reads the stream, reassembles frames in the
// connection's 8,192-byte buffer, queues each complete frame for the message pump, and when
// the stream ends reports the loss (automatic reconnection or the connection-lost alert).
class ReceiveThread {
public:
    static constexpr int kReadSize = 4096;
    // Declared lengths above this are logged as well as dropped.
    static constexpr long long kLoggedFrameLength = 1024 * 1024;

    enum class LossReport { None, Reconnect, ConnectionLost };

    // Starts the thread; it holds `connection` until it ends.
    static void start(BSDSocketTest::Ptr connection);

    // Cuts every complete frame from the first `held` bytes of `buffer` (kBufferSize bytes)
    // into the pump's queue and returns the bytes left. A declared length below the header or
    // beyond the buffer drops everything held.
    static int ProtrocolDealwith(char* buffer, int held);

    // What the end of a receive thread reports. `current`: its connection was still the
    // current one (nobody replaced or freed it); `connected`: its connect succeeded (a failed
    // connect is no lost session and starts no reconnection); `running`: its run flag was
    // still set.
    static LossReport decideLoss(bool current, bool connected, bool running, bool logonShowing,
                                 bool loginInProgress, int connectCount);

private:
    static void run(const BSDSocketTest::Ptr& connection);
    static void finish(const BSDSocketTest::Ptr& connection);
};

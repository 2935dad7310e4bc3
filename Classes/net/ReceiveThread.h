#pragma once

#include "net/BSDSocketTest.h"

// The receive thread of one connection: reads the stream, reassembles frames in the
// connection's 8,192-byte buffer, queues each complete frame for the message pump, and when
// the stream ends reports the loss (automatic reconnection or the connection-lost alert).
class ReceiveThread {
public:
    static constexpr int kReadSize = 4096;
    // A declared frame length beyond the buffer and up to this is skipped; beyond it (or below
    // a header) the stream position is lost.
    static constexpr long long kMaxDeclaredLength = 1024 * 1024;

    enum class LossReport { None, Reconnect, ConnectionLost };

    // What cutting leaves: the bytes still held, the bytes of a refused frame still to come
    // (read and discarded, never cut), or a stream whose position is lost.
    struct Cut {
        int held = 0;
        long long skip = 0;
        bool lost = false;
    };

    // Starts the thread; it holds `connection` until it ends.
    static void start(BSDSocketTest::Ptr connection);

    // Cuts every complete frame from the first `held` bytes of `buffer` (kBufferSize bytes)
    // into the pump's queue. A frame declared longer than the buffer is dropped with what is
    // held of it; a declared length below the header or above kMaxDeclaredLength loses the
    // stream.
    static Cut ProtrocolDealwith(char* buffer, int held);

    // One read of `size` bytes at `chunk` into the reassembly state of a connection (`held` bytes
    // of `buffer`, `skip` bytes of a refused frame still to discard): the refused bytes are
    // dropped, the rest is appended and cut. False when the stream position is lost.
    static bool takeRead(char* buffer, int& held, long long& skip, const char* chunk, int size);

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

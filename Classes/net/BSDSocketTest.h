#pragma once

#include "net/ODSocket.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace google::protobuf {
class MessageLite;
}

// The connection to the game server. The current connection is shared between the accessor's
// callers and the connection's own receive thread, so a read in progress never outlives the
// object it reads from; "freeing" a connection forgets it as the current one and shuts its
// socket down, and the last holder closes the descriptor.
//
// The connection lock guards the creation, the connect attempts, every send and the release
// of the current connection. Lock order: the message pump's queue lock may be held while the
// connection lock is taken, never the other way round.
class BSDSocketTest : public ODSocket {
public:
    using Ptr = std::shared_ptr<BSDSocketTest>;

    static constexpr int kBufferSize = 8192;  // reassembly buffer
    static constexpr int kConnectAttempts = 3;
    static constexpr std::chrono::milliseconds kConnectTimeout{3000};
    // Results of the sends.
    static constexpr int kSent = 0;
    static constexpr int kNoConnection = -1;
    static constexpr int kNotEncoded = -12;

    BSDSocketTest() = default;

    // The accessor. Returns the current connection; when there is none, creates one, connects it
    // (only while isContent is set) and starts its receive thread. Null after the session's stop,
    // while the session is down and isContent is clear, and after the third failed
    // connect in a row outside a hand in progress (the connection-lost alert is handed to the
    // main thread then). During a hand in progress a failed connect returns the unconnected
    // object without a receive thread.
    static Ptr GetSocketInstance();
    // The reconnection's attempt: frees whatever connection is current (an unconnected object
    // another sender left included) and opens a fresh one, connecting it, as the accessor does.
    static Ptr openFreshConnection();
    // The current connection, or null; never creates one.
    static Ptr currentSocket();
    // Frees the current connection (shutdown, and when a screen returns to the login).
    static void GetSocketInstanceEND();
    // Shuts the current connection's socket down, if there is one; never creates one. Its
    // receive thread's read then fails and the thread frees it.
    static void closeCurrentSocket();
    // Frees `connection` when it is still the current one, marking the session down when
    // `sessionLost`. True when it was.
    static bool releaseIfCurrent(const Ptr& connection, bool sessionLost = false);

    // One-body frame, kind '1'. `body` may be null. Results: kSent, the system error number of
    // a failed send, kNoConnection, kNotEncoded (nothing sent).
    static int sendMsg(unsigned sub, unsigned main, const google::protobuf::MessageLite* body);
    // The same with kind '2' (the profile edit); the first argument is not used.
    static int sendMsg(unsigned ignored, unsigned sub, unsigned main, const google::protobuf::MessageLite* body);
    // One frame with two bodies back to back (partial serialization allowed).
    static int sendMsg(unsigned sub, unsigned main, const google::protobuf::MessageLite* first,
                       const google::protobuf::MessageLite* second, char kind);
    // One-body frame, kind '1', over `connection` while it is the current one; never creates or
    // connects one (kNoConnection otherwise).
    static int sendMsgOn(const Ptr& connection, unsigned sub, unsigned main,
                         const google::protobuf::MessageLite* body);
    // Raw bytes over the current connection, under the connection lock.
    static int sendMsgTest(const void* bytes, int len);

    // Clears the run flag of the current connection's receive loop: the thread ends after its
    // current read and reports nothing.
    static void EndThread();

    // Shutdown, before the shared game state and the engine are freed: closes the session
    // workers (no worker starts and no connection is made from then on), stops the heartbeat
    // threads, the reconnection loop and the receive loop, shuts the current connection's socket
    // down so that its read returns, and waits at most `timeout` until every session worker has
    // ended. False when some worker was still running then.
    static bool stopSession(std::chrono::milliseconds timeout);

    // Opens the IPv4 stream socket. False when the system refused it.
    bool CreateSocket();
    // Up to kConnectAttempts attempts, each on a fresh socket, while isContent is set (the
    // caller holds the connection lock). 1 when connected, else 0.
    int ConnectSocket();
    // Sets the run flag and starts the receive thread of this connection.
    void StartThread(const Ptr& self);

    // The receive loop's run flag of this connection.
    std::atomic<bool> isWhile{false};
    // The connect succeeded: only the loss of a connection that was up is a lost session.
    std::atomic<bool> connected{false};
    // Reassembly buffer and the bytes it holds; touched by this connection's receive thread only.
    char m_recvBuffer[kBufferSize] = {};
    int m_stReceLen = 0;

    // Connecting is allowed: set by whoever wants a connection, cleared by a successful
    // connect and when a receive thread ends.
    static std::atomic<bool> isContent;
    // Failed connects in a row; 0 after a success.
    static std::atomic<int> connectCount;
    // The account was logged in elsewhere: no reconnection, no connection-lost alert.
    static std::atomic<bool> isALongDistanceLogin;
    // A lost session is being restored: from the loss until the next successful connect. Sends
    // meanwhile that may not connect find no connection (kNoConnection) instead of leaving an
    // unconnected object, so that they count no failed connect and report no second loss.
    static std::atomic<bool> sessionDown;
    // Set by the table scene while it is on stage; with gameState 2-6 a hand is in progress.
    static std::atomic<bool> tableOnStage;

    // A hand is in progress at the table (any thread).
    static bool handInProgress();

private:
    // Creates, connects and starts the current connection; the caller holds `lock` and found none.
    static Ptr createLocked(std::unique_lock<std::mutex>& lock);
    // Sends over the current connection; the caller holds the lock and checked it exists.
    static int sendLocked(const void* bytes, int len);

    static std::mutex socketMutex;
    static Ptr test_socket;
};

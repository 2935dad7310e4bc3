#pragma once

#include "engine/Node.h"
#include "model/MsgBuffer.h"

#include <cstddef>
#include <deque>
#include <mutex>

// The object of the notification "msg_rev_all": the delivered frame, valid only while the
// notification is being delivered.
class MsgBufferNotice : public engine::Ref {
public:
    explicit MsgBufferNotice(MsgBuffer& frame) : frame(frame) {}
    // The frame of a "msg_rev_all" object.
    static MsgBuffer& of(engine::Ref* object) { return static_cast<MsgBufferNotice*>(object)->frame; }

    MsgBuffer& frame;
};

// The message pump. The receive threads append complete frames to its queue; every frame on
// the main thread it delivers at most one: sub 516 and 517 to their central handlers, every
// other frame as "msg_rev_all". Never added to a scene; it serves itself from the scheduler
// from its creation.
class TreatyAnalysis : public engine::Node {
public:
    static constexpr const char* kNotification = "msg_rev_all";

    // Main thread: the pump, created on first use.
    static TreatyAnalysis* sharedTreatyAnalysis();
    // Main thread: unschedules and frees the pump (queued frames stay queued).
    static void sharedTreatyAnalysisEND();

    // Any thread: appends a copy of one complete frame.
    static void analysisDatagram(const MsgBuffer& frame);
    static std::size_t queuedCount();
    // Drops every queued frame.
    static void clearQueue();

    bool init() override;
    ~TreatyAnalysis() override;

    // One frame's delivery (at most one frame; nothing while holdMessages is set).
    void updateTheData(float dt);
    // Decodes the header into the frame (m_type, m_body, m_bodyLen) and returns the sub command.
    static int analysisThe(MsgBuffer& frame);
    // Delivers one frame.
    static void fun_PRO_HOME_OP(MsgBuffer& frame);

private:
    static std::mutex queueMutex;
    static std::deque<MsgBuffer> msg_queue;
};

// The receive thread's frame cutting fed a stream in reads of arbitrary sizes, as the receive
// loop does (never more than the reassembly buffer has room for). Raw input: the cutting stays
// inside the buffer and what it keeps is less than the buffer holds. Built input: the frames of
// a well-formed stream arrive frame for frame, in order, however it is split, and nothing of a
// frame too long for the buffer arrives.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzEnvironment.h"
#include "engine/NotificationCenter.h"
#include "model/MsgBuffer.h"
#include "net/BSDSocketTest.h"
#include "net/CNetClientHead.h"
#include "net/CommandTable.h"
#include "net/ReceiveThread.h"
#include "net/TreatyAnalysis.h"
#include "support/FakeGameServer.h"

namespace {

// The central notices go to their own handlers, not to "msg_rev_all".
bool isCentralNotice(std::uint16_t sub) { return sub == SubCmd::LoggedInElsewhere || sub == SubCmd::SystemNotice; }

std::vector<std::string>& delivered() {
    static std::vector<std::string> frames;
    return frames;
}

void setUp() {
    fuzzsupport::FuzzEnvironment::get();
    TreatyAnalysis::sharedTreatyAnalysis();
    static int observer;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer,
        [](engine::Ref* object) {
            const MsgBuffer& frame = MsgBufferNotice::of(object);
            delivered().emplace_back(frame.m_data, static_cast<std::size_t>(frame.m_len));
        },
        TreatyAnalysis::kNotification);
}

// Feeds `stream` in reads whose sizes the provider chooses, as ReceiveThread::run does, until
// the stream ends or its position is lost.
void feed(const std::string& stream, FuzzedDataProvider& reads) {
    static char buffer[BSDSocketTest::kBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    int held = 0;
    long long skip = 0;
    for (std::size_t at = 0; at < stream.size();) {
        const int size = std::min({reads.ConsumeIntegralInRange<int>(1, ReceiveThread::kReadSize),
                                   BSDSocketTest::kBufferSize - held, static_cast<int>(stream.size() - at)});
        const bool kept = ReceiveThread::takeRead(buffer, held, skip, stream.data() + at, size);
        at += static_cast<std::size_t>(size);
        if (held < 0 || held >= BSDSocketTest::kBufferSize || skip < 0 || skip > ReceiveThread::kMaxDeclaredLength)
            std::abort();
        if (!kept) return;
    }
}

void checkRawStream(FuzzedDataProvider& data) {
    const std::string stream = data.ConsumeBytesAsString(data.ConsumeIntegralInRange<std::size_t>(0, 64 * 1024));
    feed(stream, data);
    TreatyAnalysis::clearQueue();
}

// Frames the client takes, and between them frames declared longer than its buffer, which are
// skipped whole whatever their bodies hold.
void checkBuiltStream(FuzzedDataProvider& data) {
    std::vector<std::string> frames;
    std::string stream;
    const int count = data.ConsumeIntegralInRange(1, 8);
    for (int i = 0; i < count; ++i) {
        auto sub = data.ConsumeIntegral<std::uint16_t>();
        if (isCentralNotice(sub)) sub = SubCmd::FriendList;
        const bool refused = data.ConsumeIntegralInRange(0, 3) == 0;
        const std::size_t bodySize =
            refused ? data.ConsumeIntegralInRange<std::size_t>(BSDSocketTest::kBufferSize - CNetClientHead::kSize + 1,
                                                               3 * BSDSocketTest::kBufferSize)
                    : data.ConsumeIntegralInRange<std::size_t>(0, BSDSocketTest::kBufferSize - CNetClientHead::kSize);
        std::string body = data.ConsumeBytesAsString(bodySize);
        body.resize(bodySize, 'x');
        const std::string frame = testsupport::FakeGameServer::frame(sub, 0, body);
        if (!refused) frames.push_back(frame);
        stream += frame;
    }
    feed(stream, data);
    if (TreatyAnalysis::queuedCount() != frames.size()) std::abort();
    delivered().clear();
    TreatyAnalysis* pump = TreatyAnalysis::sharedTreatyAnalysis();
    for (std::size_t i = 0; i < frames.size(); ++i) pump->updateTheData(0);
    if (delivered() != frames) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    FuzzedDataProvider data(bytes, size);
    if (data.ConsumeBool()) {
        checkBuiltStream(data);
    } else {
        checkRawStream(data);
    }
    fuzzsupport::FuzzEnvironment::get().endInput();
    return 0;
}

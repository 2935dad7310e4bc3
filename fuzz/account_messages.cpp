// The start scene and the account screens fed arbitrary frames as the message pump delivers
// them ("msg_rev_all"), and the checked parse of each frame as the message the command table
// names for its sub: whatever arrives is refused or handled, never read out of bounds.

#include <fuzzer/FuzzedDataProvider.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <array>
#include <memory>
#include <string>

#include "FuzzEnvironment.h"
#include "account/HelloScene.h"
#include "account/NetGameLogon.h"
#include "account/NetPassWord.h"
#include "account/NetRegister.h"
#include "account/NetSetNewPassWord.h"
#include "core/ActivityHosts.h"
#include "engine/Scene.h"
#include "model/MsgBuffer.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "support/FakeGameServer.h"
#include "support/ClientHarness.h"
#include "support/ProcessState.h"
#include "support/ServerAnswers.h"

namespace {

// Nothing answers on the discard port of loopback: the version check and any connect fail at once.
constexpr int kClosedPort = 9;
constexpr int kMaxFrames = 12;

// What these screens handle; other subs come from the input as they are.
constexpr std::array<std::uint16_t, 8> kAccountSubs = {
    SubCmd::FastRegister,   SubCmd::Login,            SubCmd::RegisterAccount, SubCmd::SecurityQuestions,
    SubCmd::ChangePassword, SubCmd::ContinueLoginDay, SubCmd::TableSnapshot,   SubCmd::Lobby,
};

// The checked parse of the frame as the message its sub carries (the pump sets the frame up the
// same way before delivery).
void parseChecked(const std::string& bytes) {
    const MsgBuffer frame = testsupport::delivered(bytes);
    const CommandInfo* row = CommandTable::find(frame.m_type);
    if (row == nullptr || row->inBody == nullptr) return;
    const google::protobuf::Descriptor* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(row->inBody);
    if (type == nullptr) return;
    const std::unique_ptr<google::protobuf::Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    ReceivedMessage::parse(frame, *message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzzsupport::FuzzEnvironment::get();
    FuzzedDataProvider data(bytes, size);
    {
        testsupport::ClientHarness harness;
        ActivityHosts::configure("127.0.0.1", kClosedPort);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(HelloScene::create());
        scene->addChild(NetGameLogon::create());
        scene->addChild(NetRegister::create());
        scene->addChild(NetPassWord::create());
        scene->addChild(NetSetNewPassWord::create());
        harness.runScene(scene);

        int frames = 0;
        while (data.remaining_bytes() > 0 && frames < kMaxFrames) {
            std::uint16_t sub = data.ConsumeBool()
                                    ? kAccountSubs[data.ConsumeIntegralInRange<std::size_t>(0, kAccountSubs.size() - 1)]
                                    : data.ConsumeIntegral<std::uint16_t>();
            // The central notices have handlers of their own, outside these screens.
            if (sub == SubCmd::LoggedInElsewhere || sub == SubCmd::SystemNotice) sub = SubCmd::Login;
            const std::string frame = testsupport::FakeGameServer::frame(sub, 0, data.ConsumeRandomLengthString(1024));
            parseChecked(frame);
            TreatyAnalysis::analysisDatagram(MsgBuffer(frame.data(), static_cast<int>(frame.size())));
            ++frames;
        }
        // The pump delivers one frame per frame; a few more let answers' follow-ups run.
        harness.advanceFrames(frames + 3);
        // While the harness's clock is installed, so that sleeping workers wake and end.
        testsupport::resetProcessState();
    }
    fuzzsupport::FuzzEnvironment::get().endInput();
    return 0;
}

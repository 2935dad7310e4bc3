/*
 * Runs one fuzz input as a session of a logged-in client. The constructor closes the session
 * workers, installs the pump and the application's links and stores a login; the destructor undoes
 * this and aborts if an engine assertion failed. Between them show() brings up a scene and feed()
 * spends the input on steps: engine time, taps on menu items found in the running scene, or frames
 * built by fuzzedFrame() and passed to deliver(). Message bodies are filled by reflection, so a
 * new protobuf type needs no code here. Every wait counts frames and has a bound, so a stuck
 * transition cannot hang the run.
 */
#include "support/ScreenFuzz.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "account/AccountForm.h"
#include "application/AppDelegate.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "net/CommandTable.h"
#include "net/PostLoginFlow.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "shop/ShoppingFeelogic.h"
#include "support/FakeGameServer.h"
#include "support/ProcessState.h"
#include "support/ServerAnswers.h"
#include "ted.pb.h"

namespace fuzzsupport {

namespace {

using google::protobuf::FieldDescriptor;

// The outermost message is depth 0. Messages at depth 3 still get their plain fields, but no
// optional or repeated messages of their own, which ends recursive types.
constexpr int kMaxDepth = 3;
// This holds for each repeated field of each message, so nested lists multiply: 20 entries with 20
// each make 400.
constexpr int kMaxEntries = 20;
constexpr std::size_t kMaxText = 64;
constexpr std::size_t kMaxRawBody = 512;
// Frames a delivery may wait while the pump holds its messages (a scene change).
constexpr int kMaxDeliveryFrames = 120;
constexpr std::size_t kMaxTapCandidates = 64;
// A frame: long enough that a transition or a hand-over takes a few frames only.
constexpr double kFrameInterval = 0.1;
// Seconds of ticks run in frames of this length: the timers fire, few frames are drawn.
constexpr double kCoarseInterval = 1.0;

// What every screen of a logged-in client receives: the application-wide observer's, the
// broadcast panel's, the session's central notices and the tournament manager's.
constexpr std::uint16_t kEveryScreenSubs[] = {
    SubCmd::FeeResult,      SubCmd::HornLine,      SubCmd::OnlineCount,       SubCmd::HornResult,
    SubCmd::UserMessage,    SubCmd::Heartbeat,     SubCmd::ChargeDetail,      SubCmd::TaskCheck,
    SubCmd::LoggedInElsewhere, SubCmd::SystemNotice, SubCmd::MatchUserWin,    SubCmd::MatchOver,
    SubCmd::MatchStart,     SubCmd::MatchUserFall, SubCmd::MatchWait,         SubCmd::MatchApplyCount,
};

// Half of the draws lie in -1 to 63. For an unsigned T the -1 wraps to the largest value,
// 4294967295 for 32 bits, so that edge comes up often too.
template <class T>
T number(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) return static_cast<T>(data.ConsumeIntegralInRange<int>(-1, 63));
    return data.ConsumeIntegral<T>();
}

// Declared ahead because addOrSet() and fillMessageAt() call each other for nested messages.
void fillMessageAt(google::protobuf::Message& message, FuzzedDataProvider& data, int depth);

// Appends one entry to a repeated field or sets a singular one. Reflection demands the accessor
// that matches the field's C++ type and label and ends the process on a mismatch, hence one case
// per type.
void addOrSet(google::protobuf::Message& message, const FieldDescriptor* field, FuzzedDataProvider& data, int depth) {
    const google::protobuf::Reflection* r = message.GetReflection();
    const bool repeated = field->is_repeated();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            const auto v = number<std::int32_t>(data);
            repeated ? r->AddInt32(&message, field, v) : r->SetInt32(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT32: {
            const auto v = number<std::uint32_t>(data);
            repeated ? r->AddUInt32(&message, field, v) : r->SetUInt32(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            const auto v = number<std::int64_t>(data);
            repeated ? r->AddInt64(&message, field, v) : r->SetInt64(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT64: {
            const auto v = number<std::uint64_t>(data);
            repeated ? r->AddUInt64(&message, field, v) : r->SetUInt64(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_DOUBLE: {
            const auto v = data.ConsumeFloatingPoint<double>();
            repeated ? r->AddDouble(&message, field, v) : r->SetDouble(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_FLOAT: {
            const auto v = data.ConsumeFloatingPoint<float>();
            repeated ? r->AddFloat(&message, field, v) : r->SetFloat(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_BOOL: {
            const bool v = data.ConsumeBool();
            repeated ? r->AddBool(&message, field, v) : r->SetBool(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_ENUM: {
            const google::protobuf::EnumDescriptor* type = field->enum_type();
            // Drawn by position, not by number, so gaps in the numbering do no harm and the result
            // is a declared value. Undeclared numbers can only come from raw bodies.
            const auto* v = type->value(data.ConsumeIntegralInRange<int>(0, type->value_count() - 1));
            repeated ? r->AddEnum(&message, field, v) : r->SetEnum(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string v = data.ConsumeRandomLengthString(kMaxText);
            repeated ? r->AddString(&message, field, std::move(v)) : r->SetString(&message, field, std::move(v));
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            fillMessageAt(repeated ? *r->AddMessage(&message, field) : *r->MutableMessage(&message, field), data,
                          depth + 1);
            break;
    }
}

// Visits the fields in descriptor order and stops once the input is used up, so a short input
// fills the first fields and leaves later optional ones unset.
void fillMessageAt(google::protobuf::Message& message, FuzzedDataProvider& data, int depth) {
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count() && data.remaining_bytes() > 0; ++i) {
        const FieldDescriptor* field = type->field(i);
        const bool nested = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (field->is_repeated()) {
            // Skipped before a count is drawn, so the limit costs no input here.
            if (nested && depth >= kMaxDepth) continue;
            const int entries = data.ConsumeIntegralInRange<int>(0, kMaxEntries);
            for (int entry = 0; entry < entries; ++entry) addOrSet(message, field, data, depth);
        } else if (field->is_required() || data.ConsumeBool()) {
            // A required message is entered even past the limit, since leaving it out would make
            // the parent incomplete.
            if (nested && depth >= kMaxDepth && !field->is_required()) continue;
            addOrSet(message, field, data, depth);
        }
    }
    // What the input ran out for.
    testsupport::completeRequired(message);
}

// One hidden ancestor hides the whole branch, so the walk goes up to the root and not just to the
// node itself.
bool onStage(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Collects depth first, a parent before its children, so the same tree gives the same order and an
// input taps the same item again. The limit is tested before each child, so the list stops at 64
// items.
void collectItems(engine::Node* node, std::vector<engine::MenuItem*>& items) {
    for (engine::Node* child : node->getChildren()) {
        if (items.size() >= kMaxTapCandidates) return;
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item != nullptr && item->isEnabled() && onStage(item)) items.push_back(item);
        collectItems(child, items);
    }
}

// With no running scene the cast gives null, and the answer is false.
bool inTransition() {
    return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

constexpr int kUserId = 4711;

// The login answer and the lobby answer of the test server's account, applied as the start
// scene applies them.
void logIn(unsigned coins) {
    Ans_S_LOGIN_CLIENT_LOGININ login;
    // The helper returns a whole frame; cutting off the header leaves the message body. A partial
    // parse does not insist on required fields.
    login.ParsePartialFromString(testsupport::loginAnswer(0, kUserId, coins).substr(testsupport::FakeGameServer::kHeaderSize));
    AccountForm::storeLogin(login.loginin_info_new());
    Ans_S_LOGIN_LOBBY lobby;
    lobby.ParsePartialFromString(testsupport::lobbyAnswer(-1).substr(testsupport::FakeGameServer::kHeaderSize));
    PostLoginFlow::storeOnlineCounts(lobby);
}

// A function, because harness_ is built in the constructor's initializer list and needs its
// options ready there. The destructor's reset passes the same Keep.
testsupport::ClientHarness::Options harnessOptions() {
    testsupport::ClientHarness::Options options;
    options.imageCaches = testsupport::ImageCaches::Keep;
    return options;
}

}  // namespace

void fillMessage(google::protobuf::Message& message, FuzzedDataProvider& data) { fillMessageAt(message, data, 0); }

std::string fuzzedFrame(FuzzedDataProvider& data, std::span<const std::uint16_t> subs) {
    // With an empty list the test stops at the first half and draws nothing. Otherwise one frame
    // in 16 gets a free number, which also reaches subs the table does not know.
    const bool anySub = subs.empty() || data.ConsumeIntegralInRange<int>(0, 15) == 0;
    // The size minus one would wrap for an empty list; anySub being true in that case keeps this
    // branch from running.
    const std::uint16_t sub = anySub ? data.ConsumeIntegral<std::uint16_t>()
                                     : subs[data.ConsumeIntegralInRange<std::size_t>(0, subs.size() - 1)];
    const CommandInfo* row = CommandTable::find(sub);
    const int main = row != nullptr && row->outMain != 0 ? row->outMain : CMD_GAME;
    // The type stays null for an unknown sub, for a row without a body name, and for a name the
    // generated pool does not hold. The body is then raw bytes.
    const google::protobuf::Descriptor* type =
        row != nullptr && row->inBody != nullptr && *row->inBody != '\0'
            ? google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(row->inBody)
            : nullptr;
    std::string body;
    // Known types get raw bytes about half the time, so that the parse failures of the handlers
    // are reached as well.
    if (type != nullptr && data.ConsumeBool()) {
        // The prototype belongs to the factory; New() makes a copy of the type that the caller
        // owns.
        const std::unique_ptr<google::protobuf::Message> message(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        fillMessage(*message, data);
        body = message->SerializePartialAsString();
    } else {
        body = data.ConsumeRandomLengthString(kMaxRawBody);
    }
    return testsupport::FakeGameServer::frame(sub, static_cast<std::uint16_t>(main), body);
}

ScreenFuzz::ScreenFuzz(unsigned coins) : harness_(harnessOptions()) {
    // No connection: a send is refused at once, and no socket or worker thread is made.
    SessionWorkers::close();
    // advanceCoarsely() puts back the interval it finds, so this one holds between its calls.
    engine::Director::getInstance()->setAnimationInterval(kFrameInterval);
    AppDelegate::installSessionLinks();
    // The message pump, as the start scene makes it.
    TreatyAnalysis::sharedTreatyAnalysis();
    ShoppingFeelogic::installPaymentEntry();
    AppDelegate::installLobbyLinks();
    AppDelegate::installShopLinks();
    logIn(coins);
}

// Members are destroyed after this body, so the harness still exists during all of these steps.
ScreenFuzz::~ScreenFuzz() {
    // While the harness's clock is installed, the workers are woken and ended; then the scenes
    // leave (an exit that sends starts no worker) and the process state goes back to a fresh one.
    testsupport::stopSessionWorkers();
    engine::Director::reset();
    testsupport::resetProcessState(testsupport::ImageCaches::Keep);
    // The first failed assertion ends the process, so any is of this input (or of the last
    // input's teardown, which ran after its check).
    if (engine::failedAssertions() != 0) {
        for (const std::string& line : environment_.lines()) std::fprintf(stderr, "%s\n", line.c_str());
        std::abort();
    }
    environment_.endInput();
}

void ScreenFuzz::show(engine::Scene* scene) {
    engine::Director& director = harness_.director();
    if (director.getRunningScene() == nullptr) {
        harness_.runScene(scene);
    } else {
        director.replaceScene(scene);
        // settle() returns at once when the running scene is no transition, so the director gets a
        // frame to make the change first.
        harness_.advanceFrames(1);
    }
    settle();
}

void ScreenFuzz::settle() {
    // At 0.1 s a frame, 120 frames are 12 seconds of virtual time. A transition still running
    // after that is left as it is.
    for (int frame = 0; frame < kMaxDeliveryFrames && inTransition(); ++frame) harness_.advanceFrames(1);
}

void ScreenFuzz::deliver(const std::string& frame) {
    TreatyAnalysis::analysisDatagram(MsgBuffer(frame.data(), static_cast<int>(frame.size())));
    // The wait is for the whole queue to empty, not for this frame alone.
    for (int i = 0; i < kMaxDeliveryFrames && TreatyAnalysis::queuedCount() > 0; ++i) harness_.advanceFrames(1);
    // Left on the queue only while a scene change holds messages or after the client quit; else
    // the pump is missing, and the target would feed no frame at all.
    if (TreatyAnalysis::queuedCount() > 0 && !gameData::sharedGameData()->holdMessages.load() &&
        !harness_.director().isEnded()) {
        std::fprintf(stderr, "ScreenFuzz: the message pump took no frame\n");
        std::abort();
    }
    // A frame still held is dropped here, so the next delivery starts from an empty queue and its
    // count speaks for its own frame.
    TreatyAnalysis::clearQueue();
}

void ScreenFuzz::advanceCoarsely(int seconds) {
    engine::Director& director = harness_.director();
    const double interval = director.getAnimationInterval();
    // Fifteen seconds take about 15 frames this way, not 150.
    director.setAnimationInterval(kCoarseInterval);
    harness_.advanceSeconds(seconds);
    director.setAnimationInterval(interval);
}

void ScreenFuzz::feed(FuzzedDataProvider& data, std::span<const std::uint16_t> subs) {
    for (int step = 0; step < kMaxSteps && data.remaining_bytes() > 0; ++step) {
        // Values 3 to 7 fall to the default, so five steps in eight deliver a frame and one in
        // eight goes to each of the others.
        switch (data.ConsumeIntegralInRange<int>(0, 7)) {
            case 0: harness_.advanceFrames(data.ConsumeIntegralInRange<int>(1, 8)); break;
            case 1: advanceCoarsely(data.ConsumeIntegralInRange<int>(1, 15)); break;
            case 2: {
                // Gathered anew for every tap: the pointers are plain, and a frame or tap in
                // between may have removed the items.
                std::vector<engine::MenuItem*> items;
                if (engine::Scene* scene = harness_.director().getRunningScene()) collectItems(scene, items);
                if (!items.empty()) harness_.tap(items[data.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)]);
                harness_.advanceFrames(1);
                break;
            }
            default: {
                // One delivery in four draws from the shared list, whatever page the target
                // opened.
                const bool everyScreen = data.ConsumeIntegralInRange<int>(0, 3) == 0;
                deliver(fuzzedFrame(data, everyScreen ? std::span<const std::uint16_t>(kEveryScreenSubs) : subs));
                break;
            }
        }
    }
    // Lets work started by the last step run before the destructor looks for failed assertions.
    harness_.advanceFrames(3);
}

}  // namespace fuzzsupport

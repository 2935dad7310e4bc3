// Construction, the ring and its tables, the stage and the answers of the server.

#include "fruit/FruitMachine.h"
#include "fruit/FruitMachineHelpers.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "lobby/GlobalRadio.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "social/NetTask.h"
#include "ted.pb.h"
#include "widgets/Global.h"

#include <new>
#include <string>

using namespace fruitmachine;

// The three tables run in parallel, indexed by client cell. Cell 7 is the triple seven, paying 20
// with symbol 7. One symbol can pay differently by cell: the star pays 15 on cell 2 but 2 on cell
// 8. The voucher (18) and the empty cell (20) have multiplier 0.
const char* const FruitMachine::cellNames[kCells] = {
    "木瓜", "西瓜", "星星", "铃铛", "木瓜", "苹果", "桔子", "3个7", "星星", "桔子",   "苹果",
    "木瓜", "铃铛", "桔子", "西瓜", "木瓜", "苹果", "桔子", "话费券", "铃铛", "空位", "苹果",
};
const int FruitMachine::cellMultipliers[kCells] = {2, 2, 15, 8, 5, 2, 4, 20, 2, 2, 2, 5, 2, 2, 10, 2, 2, 4, 0, 2, 0, 2};
// Codes are one-based, so a symbol's bets are in betCounts[code - 1]; code 0 must not be used as
// an index that way.
const int FruitMachine::cellSymbols[kCells] = {3, 5, 6, 4, 3, 1, 2, 7, 6, 2, 1, 3, 4, 2, 5, 3, 1, 2, 8, 4, 0, 1};
engine::Vec2 FruitMachine::position[kCells];

void cachebei::restore(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int baseBet) {
    const int values[8] = {c1, c2, c3, c4, c5, c6, c7, c8};
    for (int i = 0; i < 8; ++i) counts[i] = values[i];
    base = baseBet;
}

FruitMachine* FruitMachine::create() {
    auto* layer = new (std::nothrow) FruitMachine();
    // init() registers an observer early on; if it fails after that, the delete below runs the
    // destructor, which removes the observer again.
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* FruitMachine::scene(int returnTarget) {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(kSceneTag);
    if (FruitMachine* machine = create()) {
        // Set after init() has run, so init() cannot depend on the return target. When create()
        // fails, the caller still gets a scene, but an empty one.
        machine->returnTarget = returnTarget;
        scene->addChild(machine, 0, kTag);
    }
    return scene;
}

void FruitMachine::updateui() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr || running->getTag() != kSceneTag) return;
    if (auto* page = dynamic_cast<FruitMachine*>(running->getChildByTag(kTag))) page->rollCoins(ownLoginInfo().coin, 4);
}

int FruitMachine::baseBetFor(std::int64_t balance) {
    if (balance < 1000) return kBases[0];
    if (balance < 10000) return kBases[1];
    return kBases[2];
}

int FruitMachine::cellOfPosition(int serverPosition) {
    // The server counts from four cells further along the ring: its 0 is client cell 4, 17 is 21
    // and 18 wraps to 0. Anything outside 0 to 21 gives -1, which callers must not use as an
    // index.
    return serverPosition >= 0 && serverPosition < kCells ? (serverPosition + 4) % kCells : -1;
}

FruitMachine::ChargeOffer FruitMachine::chargeOffer(int answer, int& yuan, std::string& code) {
    struct Range {
        int low, high, yuan;
        const char* code;
    };
    static constexpr Range kRanges[] = {
        {1, 1, 6, "036"},     {1000, 1099, 10, "038"}, {800, 899, 8, "037"},
        {600, 699, 6, "036"}, {400, 499, 4, "035"},    {200, 299, 2, "041"},
    };
    // The ranges don't overlap, so their order is free. An answer of 1050 pays 10 yuan with code
    // 038. One that fits no range is split at 100: 750 gives Nothing, while 0 or 50 gives
    // OtherChannels. `yuan` and `code` are written for Pay alone.
    for (const Range& range : kRanges) {
        if (answer >= range.low && answer <= range.high) {
            yuan = range.yuan;
            code = range.code;
            return ChargeOffer::Pay;
        }
    }
    return answer > 100 ? ChargeOffer::Nothing : ChargeOffer::OtherChannels;
}

FruitMachine::~FruitMachine() { UnregisterRadioLink(); }

bool FruitMachine::init() {
    if (!Layer::init()) return false;
    Global::pauseMusic();
    RegisterRadioLink();
    setKeypadEnabled(true);
    setTouchEnabled(true);

    // Holds the page as if the light were running, so bets, start and the base selectors are
    // refused until the coin answer arrives and clears it. The observer is registered before the
    // request goes out.
    spinning = true;
    Req_S_FRUITMACHINE_SERVER_GETCOIN request;
    request.set_user_id(static_cast<std::uint32_t>(NetDataManagement::shareDateMange()->selfUserId));
    BSDSocketTest::sendMsg(SubCmd::FruitGetCoin, CommandTable::requestMain(SubCmd::FruitGetCoin), &request);
    // The balance is still 0 here, so this picks the lowest base; the coin answer chooses again
    // from the real balance.
    baseBet = baseBetFor(balance);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (const char* picture : {"gameRunning/all_bg2.png", "fruit/bj.png"}) {
        if (engine::Sprite* background = engine::Sprite::create(picture)) {
            background->setPosition(engine::Vec2(win.width / 2, win.height / 2));
            addChild(background);
        }
    }
    // The ring runs up the left side (0 to 4), right along the top (5 to 11), down the right side
    // (12 to 15) and back along the bottom (16 to 21), 58 units a cell. Cell 4 is the corner (107,
    // 424), cell 11 the corner (515, 424).
    for (int i = 0; i < kCells; ++i) {
        if (i <= 4) position[i] = engine::Vec2(107, 192 + 58.0f * i);
        else if (i <= 11) position[i] = engine::Vec2(58.0f * i - 123, 424);
        else if (i <= 15) position[i] = engine::Vec2(515, 1062 - 58.0f * i);
        else position[i] = engine::Vec2(1383 - 58.0f * i, 192);
    }
    buildMenu();
    buildBaseValues();
    buildCounters();
    displayCenter();
    return true;
}

// --- Stage and messages

void FruitMachine::onEnter() {
    Layer::onEnter();
    platform::Analytics::beginScreen("fruitmachine");
}

void FruitMachine::onExit() {
    platform::Analytics::endScreen("fruitmachine");
    Req_S_FRUITMACHINE_SERVER_QUIT request;
    request.set_user_id(static_cast<std::uint32_t>(NetDataManagement::shareDateMange()->selfUserId));
    BSDSocketTest::sendMsg(SubCmd::FruitQuit, CommandTable::requestMain(SubCmd::FruitQuit), &request);
    // The destructor unregisters too; the `observing` flag turns that second call into a no-op.
    UnregisterRadioLink();
    Layer::onExit();
}

void FruitMachine::RegisterRadioLink() {
    if (observing) return;
    engine::NotificationCenter::getInstance()->addObserver(this, &FruitMachine::NetMachineCallback,
                                                           TreatyAnalysis::kNotification);
    observing = true;
}

void FruitMachine::UnregisterRadioLink() {
    if (!observing) return;
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    observing = false;
}

void FruitMachine::NetMachineCallback(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    switch (frame.m_type) {
    case SubCmd::FruitGetCoin: {
        Ans_S_FRUITMACHINE_SERVER_GETCOIN answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        // Ends the hold set in init(). The balance must be stored before the base, total and
        // marker below are worked out from it.
        spinning = false;
        balance = savedBalance = answer.coin_num();
        rollCoins(balance, 5);
        // Below 100 not even one bet at the lowest base is affordable.
        if (balance < 100) scheduleOnce(&FruitMachine::rechargeOffer, 1.0f);
        baseBet = baseBetFor(balance);
        showTotal();
        moveBaseMarker();
        break;
    }
    case SubCmd::FruitPlay: {
        Ans_S_FRUITMACHINE_SERVER_PLAY answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        // networkCheck clears the flag when it gives up on a round, so an answer arriving after
        // that is logged and dropped instead of starting the light.
        if (!waitingAnswer) {
            MyLog("fruit", "play answer without a waiting request", ServerNumbers::clampedTo<int>(answer.pos_id()));
            return;
        }
        ++NetDataManagement::shareDateMange()->activityCounter[0];
        waitingAnswer = false;
        unschedule(&FruitMachine::waitCheck);
        unschedule(&FruitMachine::networkCheck);
        if (engine::MenuItem* start = menuItem(kStartTag)) start->setEnabled(true);
        // Saved before the result is looked at, so a refused round is remembered as well. The
        // buttons refuse new bets and bases while an answer is awaited, so these are the values
        // that were sent.
        lastRound.restore(betCounts[0], betCounts[1], betCounts[2], betCounts[3], betCounts[4], betCounts[5],
                          betCounts[6], betCounts[7], baseBet);
        if (answer.result_id() != "0") return;
        // The position is unsigned, so an upper bound is enough to keep a cell outside the tables
        // away from startSpin.
        if (answer.pos_id() >= static_cast<std::uint32_t>(kCells)) {
            MyLog("fruit", "play answer with a position outside the ring", ServerNumbers::clampedTo<int>(answer.pos_id()));
            return;
        }
        startSpin(answer);
        break;
    }
    case SubCmd::TaskCheck: {
        // Acts only on an answer that goBack asked for; other task checks seen by this observer
        // are ignored.
        if (!waitingTasks) return;
        Ans_S_ZJH_CLIENT_TASK_CHECK answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        waitingTasks = false;
        GlobalRadio::set_scene_flag(0);
        engine::Director::getInstance()->replaceScene(
            engine::TransitionMoveInL::create(kSlideSeconds, NetTask::scene(answer)));
        break;
    }
    default:
        break;
    }
}

/*
 * Runs the radio panel in the lobby against a fake server and a fake Java host, from typed and
 * received lines to what the ticker, the history and the table chat show. A typed line is checked,
 * sent as sub 27, paid with a horn and queued; a received one is read by its frame form and queued
 * with its kind. The history and the ticker have separate queues. panelState is 0 for closed, 1
 * for the input field and 2 for the history, and the tests follow it from tap to tap.
 */
#include "MessagingFixture.h"

#include "engine/Director.h"
#include "net/BSDSocketTest.h"
#include "net/SessionLinks.h"
#include "engine/InputMethod.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "shop/ChargeFirst.h"
#include "table/ChatPop.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Alert.h"
#include "widgets/CursorTextField.h"
#include "ted.pb.h"
#include "support/NodeSearch.h"

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <deque>
#include <variant>

namespace {

using Line = GlobalRadio::RadioLine;

class Broadcast : public MessagingFixture {
protected:
    // Null while the field is closed. It is looked up on each call because the panel removes and
    // recreates it.
    CursorTextField* field() const { return dynamic_cast<CursorTextField*>(panel(GlobalRadio::kFieldTag)); }

    CursorTextField* openFieldFromIcon() {
        harness.tap(panel(GlobalRadio::kIconTag));
        return field();
    }

    // Types into the open field and closes the keyboard; the frames of sub 27 sent since.
    std::size_t typeLine(const std::string& text) {
        // The count is taken before typing, and the wait gives up after 300 milliseconds, so a
        // refused line returns 0 instead of hanging.
        const std::size_t before = server.framesWithSub(27).size();
        testsupport::ClientHarness::type(field(), text);
        harness.advanceFrames(2);
        testsupport::eventually([&] { return server.framesWithSub(27).size() > before; }, std::chrono::milliseconds(300));
        return server.framesWithSub(27).size() - before;
    }

    // Sends a one-body frame. Player lines, type 1, carry GBK in it, so callers convert Chinese
    // text with u2a; system lines, type 2, are passed as UTF-8.
    bool pushLine(int type, const std::string& text) {
        Ans_S_HOME_SERVER_COMMON_BROADCAST line;
        line.set_type(static_cast<std::uint32_t>(type));
        line.set_extrend2(text);
        return push(27, 106, line);
    }

    static engine::Color3B firstLabelColour(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) return label->getColor();
            if (!child->getChildren().empty()) return firstLabelColour(child);
        }
        return {};
    }

    NetDataManagement* store() { return NetDataManagement::shareDateMange(); }
};

TEST_F(Broadcast, HornLineFromTheIconIsSentSpendsAHornAndIsShownAtTheNextTick) {
    store()->hornCount = 3;
    GlobalRadio::updateinfo();
    ASSERT_NE(GlobalRadio::radioLayer(), nullptr) << harness.dump();
    CursorTextField* opened = openFieldFromIcon();
    ASSERT_NE(opened, nullptr) << harness.dump();
    EXPECT_EQ(opened->getPlaceHolder(), "请输入想说的话，消耗1个喇叭(最多30字)");
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 1);
    EXPECT_EQ(engine::InputMethod::getInstance().getAttachedDelegate(), opened);
    const auto hints = harness.host().callsTo("setHintText");
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(std::get<std::string>(hints.back().args.at(0)), "请输入想说的话，消耗1个喇叭(最多30字)");
    const auto buttons = harness.host().callsTo("setInputBut");
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(std::get<int>(buttons.back().args.at(0)), 1);

    const std::string typed = "今天谁来一起打牌啊今天谁来一起打牌啊今天谁来一起打牌啊";  // 27 characters
    ASSERT_EQ(typeLine(typed), 1u);
    const testsupport::ReceivedFrame frame = server.framesWithSub(27).back();
    EXPECT_EQ(frame.main, 106);
    EXPECT_EQ(frame.kind, '2');
    ASSERT_TRUE(frame.isTwoBody());
    Ans_S_HOME_SERVER_COMMON_BROADCAST first, second;
    ASSERT_TRUE(first.ParseFromString(frame.firstBody()));
    ASSERT_TRUE(second.ParseFromString(frame.secondBody()));
    const std::string line = "小明:" + typed;
    EXPECT_EQ(first.type(), 1u);
    EXPECT_EQ(first.extrend1(), static_cast<std::uint32_t>(kUserId));
    // The line travels twice, as GBK in the first body and as UTF-8 in the second, so only the
    // first comparison converts.
    EXPECT_EQ(first.extrend2(), Util::u2a(line)) << "the first body carries GBK";
    EXPECT_EQ(second.extrend2(), line);
    EXPECT_FALSE(second.has_type());

    // The client takes the horn off without a pushed answer, and the badge follows: 3 - 1 = 2.
    EXPECT_EQ(store()->hornCount, 2);
    EXPECT_EQ(testsupport::labelText(panel(GlobalRadio::kIconTag)->getChildByTag(GlobalRadio::kBadgeTag)->getChildByTag(GlobalRadio::kCountTag)), "2");
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);
    ASSERT_FALSE(GlobalRadio::getRadioQueue().empty());
    EXPECT_EQ(GlobalRadio::getRadioQueue().back().text, line);

    harness.advanceSeconds(3.1);
    // 29 characters with the nickname: the first 24 and an ellipsis.
    EXPECT_EQ(testsupport::labelText(panel(GlobalRadio::kTickerLabelTag)), "小明:今天谁来一起打牌啊今天谁来一起打牌啊今天谁…");
}

TEST_F(Broadcast, TypedLinesAreCutRefusedOrSentAsTheyMust) {
    store()->hornCount = 5;
    setNickname("六个字的名字");
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "字";

    openFieldFromIcon();
    ASSERT_EQ(typeLine(sixty), 1u);
    Ans_S_HOME_SERVER_COMMON_BROADCAST sent;
    ASSERT_TRUE(sent.ParseFromString(server.framesWithSub(27).back().firstBody()));
    // Of the 60 characters typed, 41 go out, and the nickname is not counted among them. Each
    // takes three bytes in UTF-8, so substr is given 41 * 3 = 123 bytes.
    EXPECT_EQ(Util::a2u(sent.extrend2()), "六个字的名字:" + sixty.substr(0, 41 * 3));
    EXPECT_EQ(store()->hornCount, 4);

    // A lone space sends nothing and costs no horn, yet the field closes as it does after a sent
    // line.
    openFieldFromIcon();
    EXPECT_EQ(typeLine(" "), 0u);
    EXPECT_EQ(store()->hornCount, 4);
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);

    // An emoji is refused with an alert. This time the field stays, emptied for another try, while
    // panelState already reads 0.
    openFieldFromIcon();
    EXPECT_EQ(typeLine("😀"), 0u);
    EXPECT_EQ(store()->hornCount, 4);
    EXPECT_EQ(sceneAlert(), "您输入的内容包含非法字符，请重新输入！");
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->getRealText(), "");
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);
}

TEST_F(Broadcast, AFailedSendSpendsNoHornAndShowsNothing) {
    store()->hornCount = 3;
    openFieldFromIcon();
    // The session is taken down only after the field is open, so it is the send that fails.
    // Spending the horn and queueing the line both depend on its success.
    BSDSocketTest::sessionDown = true;
    BSDSocketTest::isContent = false;
    BSDSocketTest::EndThread();
    BSDSocketTest::GetSocketInstanceEND();
    testsupport::ClientHarness::type(field(), "hello");
    EXPECT_EQ(store()->hornCount, 3);
    EXPECT_TRUE(GlobalRadio::getRadioQueue().empty());
}

TEST_F(Broadcast, ServerLinesKeepTheirKindAndTheNewestTwenty) {
    ASSERT_TRUE(pushLine(2, "服务器维护通知"));
    ASSERT_FALSE(GlobalRadio::getRadioQueue().empty());
    EXPECT_EQ(GlobalRadio::getRadioQueue().back().text, "[系统]:服务器维护通知");
    EXPECT_EQ(GlobalRadio::getRadioQueue().back().type, GlobalRadio::kSystemLine);
    EXPECT_EQ(logCount("radioinfo="), 1u);

    // A player who types the system prefix is still a player.
    ASSERT_TRUE(pushLine(1, Util::u2a("[系统]:假的")));
    EXPECT_EQ(GlobalRadio::getRadioQueue().back().text, "[系统]:假的");
    EXPECT_EQ(GlobalRadio::getRadioQueue().back().type, GlobalRadio::kPlayerLine);
    // Kind 3 is neither player nor system and is dropped, so the queue stays at 2.
    ASSERT_TRUE(pushLine(3, "ignored"));
    EXPECT_EQ(GlobalRadio::getRadioQueue().size(), 2u);

    harness.tap(panel(GlobalRadio::kArrowTag));
    engine::Node* history = panel(GlobalRadio::kHistoryTag);
    ASSERT_NE(history, nullptr);
    auto* scroll = dynamic_cast<engine::ScrollView*>(history->getChildren().front());
    ASSERT_NE(scroll, nullptr);
    std::vector<engine::LabelTTF*> labels;
    for (engine::Node* child : scroll->getContainer()->getChildren()) labels.push_back(dynamic_cast<engine::LabelTTF*>(child));
    ASSERT_EQ(labels.size(), 4u);
    // Both texts begin with the system prefix, so the two colours can come only from the stored
    // kind. An entry takes two labels, which is why the second entry is read at index 2.
    EXPECT_EQ(labels[0]->getColor(), (engine::Color3B{248, 193, 129}));
    EXPECT_EQ(labels[2]->getColor(), (engine::Color3B{255, 255, 0}));
    // Two entries alone would need 70 * 2 + 35 = 175, so the content keeps a greater height of 260
    // when there is little to show.
    EXPECT_EQ(scroll->getContainerSize().height, 260);
    EXPECT_GT(labels[2]->getPositionY(), 0);

    // Twenty more lines after the first two make 22. The two oldest are dropped, which leaves the
    // first line of this loop in front.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(pushLine(1, Util::u2a("第" + std::to_string(i))));
    ASSERT_EQ(GlobalRadio::getRadioQueue().size(), 20u);
    EXPECT_EQ(GlobalRadio::getRadioQueue().front().text, "第0");
    ASSERT_NE(GlobalRadio::displayQueue(), nullptr);
    EXPECT_LE(GlobalRadio::displayQueue()->size(), 20u);
}

TEST_F(Broadcast, AtTheTableLinesAlsoEnterTheChatHistoryByKind) {
    std::deque<chatinfo>& chat = ChatPop::getChatQueue();
    // The queue is shared with the chat and may hold lines of an earlier test, so it is emptied
    // here and again at the end.
    chat.clear();
    ASSERT_TRUE(pushLine(2, "lobby only"));
    EXPECT_TRUE(chat.empty());

    lobby()->addChild(GlobalRadio::CreateRadioLayerForGameRun(158, 410));  // the lobby stands in for the table
    ASSERT_TRUE(pushLine(2, "维护"));
    ASSERT_TRUE(pushLine(1, Util::u2a("玩家:你好")));
    ASSERT_EQ(chat.size(), 2u);
    // The numbers swap on the way: a system line is 2 in the broadcast and 1 in the chat, a player
    // line is 1 and then 2.
    EXPECT_EQ(chat[0].type, 1);
    EXPECT_EQ(chat[0].text, "[系统]:维护");
    EXPECT_EQ(chat[1].type, 2);
    EXPECT_EQ(chat[1].text, "玩家:你好");
    GlobalRadio::ReleaseRadioLayerForGameRun();
    chat.clear();
}

// The own line as the server relays it (both bodies): the second body's UTF-8 is the line. A
// one-body line whose GBK does not convert takes no place.
TEST_F(Broadcast, ReceivedLinesAreReadByTheirFrameForm) {
    Ans_S_HOME_SERVER_COMMON_BROADCAST first, second;
    first.set_type(1);
    first.set_extrend1(kUserId);
    first.set_extrend2("\xd0\xa1\xc3\xf7:\xc4\xe3\xba\xc3");  // "小明:你好" in GBK
    second.set_extrend2("小明:你好");
    ASSERT_TRUE(server.send(testsupport::FakeGameServer::twoBodyFrame(27, 106, first.SerializeAsString(),
                                                                      second.SerializePartialAsString())));
    ASSERT_TRUE(deliver(1));
    ASSERT_EQ(GlobalRadio::getRadioQueue().size(), 1u);
    EXPECT_EQ(GlobalRadio::getRadioQueue().back().text, "小明:你好");
    EXPECT_EQ(GlobalRadio::getRadioQueue().back().type, GlobalRadio::kPlayerLine);

    const std::size_t waiting = GlobalRadio::displayQueue()->size();
    // 0xFF cannot start a GBK character, so the conversion fails, and neither the history's queue
    // nor the ticker's may grow.
    ASSERT_TRUE(pushLine(1, "\xff\xfe"));
    EXPECT_EQ(GlobalRadio::getRadioQueue().size(), 1u);
    EXPECT_EQ(GlobalRadio::displayQueue()->size(), waiting);
}

// A system line with a sign GB2312 lacks is cut by its UTF-8 characters: 24 and an ellipsis.
TEST_F(Broadcast, TheLobbyTickerCutsALineGbkCannotHoldByCharacters) {
    ASSERT_TRUE(pushLine(2, "今晚八点开启双倍金币活动欢迎大家参加😀好运"));
    harness.advanceSeconds(3.1);
    // The prefix takes 5 characters and the text before the emoji 18, so the emoji is the 24th and
    // is kept whole. The two characters after it give way to the ellipsis.
    EXPECT_EQ(testsupport::labelText(panel(GlobalRadio::kTickerLabelTag)), "[系统]:今晚八点开启双倍金币活动欢迎大家参加😀…");
}

// A line arriving while the history is open over the field: the field goes, the history stays
// open, and it closes to the closed panel.
TEST_F(Broadcast, ALineArrivingUnderTheOpenHistoryKeepsItOpen) {
    store()->hornCount = 2;
    ASSERT_NE(openFieldFromIcon(), nullptr);
    harness.tap(panel(GlobalRadio::kArrowTag));
    ASSERT_EQ(GlobalRadio::GetRadioObject()->panelState, 2);
    ASSERT_TRUE(pushLine(1, Util::u2a("玩家5001:你好")));
    // The arriving line removes the field beneath the history. With no field left to return to,
    // closing the history leads to state 0 instead of 1.
    EXPECT_EQ(field(), nullptr);
    EXPECT_NE(panel(GlobalRadio::kHistoryTag), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 2);
    harness.tapAt(engine::Vec2(400, 40));
    EXPECT_EQ(panel(GlobalRadio::kHistoryTag), nullptr) << "a tap outside still closes the history";
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);

    // The same without a field underneath, and closed by the arrow instead of a tap outside.
    harness.tap(panel(GlobalRadio::kArrowTag));
    ASSERT_TRUE(pushLine(1, Util::u2a("玩家5001:再见")));
    harness.tap(panel(GlobalRadio::kArrowTag));
    EXPECT_EQ(panel(GlobalRadio::kHistoryTag), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);
}

TEST_F(Broadcast, TheSensitiveWordsRefusalAlertsOnlyOnOne) {
    Ans_S_CmdResult result;
    // The silent result goes first, so the alert found at the end can come only from the 1.
    result.set_iresult(0);
    ASSERT_TRUE(push(34, 106, result));
    EXPECT_EQ(sceneAlert(), "");
    result.set_iresult(1);
    ASSERT_TRUE(push(34, 106, result));
    EXPECT_EQ(sceneAlert(), "您的发言涉及到敏感词汇，请检查后重新输入！");
}

TEST_F(Broadcast, AnArrivingLineClosesTheFieldAndThePanel) {
    store()->hornCount = 1;
    ASSERT_NE(openFieldFromIcon(), nullptr);
    ASSERT_TRUE(pushLine(1, "abc"));
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);
}

TEST_F(Broadcast, HistoryOverTheFieldAndTheIconStatesFollow) {
    store()->hornCount = 2;
    openFieldFromIcon();
    harness.tap(panel(GlobalRadio::kArrowTag));
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 2);
    // Closing the history with the arrow uncovers the field again, so the state goes from 2 to 1.
    // The icon then closes the field and gives 0.
    harness.tap(panel(GlobalRadio::kArrowTag));
    EXPECT_NE(field(), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 1);
    harness.tap(panel(GlobalRadio::kIconTag));
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);

    // A tap elsewhere closes the history and does nothing else.
    harness.tap(panel(GlobalRadio::kArrowTag));
    ASSERT_NE(panel(GlobalRadio::kHistoryTag), nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    harness.tapAt(engine::Vec2(400, 40));
    EXPECT_EQ(panel(GlobalRadio::kHistoryTag), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);
    EXPECT_NE(lobby(), nullptr);
}

TEST_F(Broadcast, ALongChineseLineFillsTwoHistoryLabels) {
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "中";
    ASSERT_TRUE(pushLine(1, Util::u2a(sixty)));
    harness.tap(panel(GlobalRadio::kArrowTag));
    const std::vector<std::string> texts = testsupport::labelTextsUnder(panel(GlobalRadio::kHistoryTag));
    ASSERT_EQ(texts.size(), 2u);
    // 60 characters are 180 bytes. The two labels together hold 168 bytes, which is 56 characters,
    // and the last 4 are not shown.
    EXPECT_EQ(texts[0] + texts[1], sixty.substr(0, 168));
    EXPECT_FALSE(texts[1].empty());
}

TEST_F(Broadcast, ManyHistoryEntriesGrowTheContentFromItsTop) {
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(pushLine(1, "line"));
    harness.tap(panel(GlobalRadio::kArrowTag));
    auto* scroll = dynamic_cast<engine::ScrollView*>(panel(GlobalRadio::kHistoryTag)->getChildren().front());
    ASSERT_NE(scroll, nullptr);
    // An entry takes 70 and the whole list another 35, so 16 entries need 1155. A content that did
    // not grow would push labels below 0.
    EXPECT_EQ(scroll->getContainerSize().height, 70 * 16 + 35);
    for (engine::Node* label : scroll->getContainer()->getChildren()) EXPECT_GE(label->getPositionY(), 0);
}

TEST_F(Broadcast, WithoutHornsTheIconBillsAndTheBoxOffersIngots) {
    store()->hornCount = 0;
    // The horn's price is 2, so 1 ingot is too little and the icon goes straight to SMS billing.
    // With 2 ingots, further down, the box offers the purchase through the server.
    record().ingot = 1;
    harness.tap(panel(GlobalRadio::kIconTag));
    const auto bills = harness.host().callsTo("FeeTypeHuafei");
    ASSERT_EQ(bills.size(), 1u);
    EXPECT_EQ(std::get<std::string>(bills[0].args.at(0)), "019");
    EXPECT_EQ(std::get<int>(bills[0].args.at(1)), 2);
    EXPECT_EQ(std::get<int>(bills[0].args.at(2)), kUserId);
    EXPECT_EQ(field(), nullptr);

    record().ingot = 2;
    harness.tap(panel(GlobalRadio::kBoxTag));
    EXPECT_EQ(sceneAlert(), "您的喇叭没有了，是否购买？");
    Alert* offer = testsupport::ClientHarness::alertsOn(currentScene()).back();
    EXPECT_EQ(offer->alertDelegate, GlobalRadio::GetRadioObject());
    offer->ondropButtonSure(nullptr);
    auto buy = sent<Req_S_ZJH_SERVER_BUY>(401);
    ASSERT_TRUE(buy.has_value());
    EXPECT_EQ(server.framesWithSub(401).back().main, 106);

    record().ingot = 1;
    harness.host().setAnswer("IsHasFeeChanel", "network_failed");
    // Set to 1 beforehand, so the 0 found later proves that opening the hub wrote it.
    ChargeFirst::setEntryType(1);
    // Answers the offer directly, without an alert on the screen. One ingot is too little and no
    // channel is available, which leaves the hub, opened for goods 019.
    GlobalRadio::GetRadioObject()->touchInSureButton(-1);
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
    EXPECT_EQ(ChargeFirst::entryType(), 0);
    EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, "019");
}

TEST_F(Broadcast, TheServiceButtonLeadsToTheServiceCentreWithFlagZero) {
    ASSERT_TRUE(tap("radio/srxz.png"));
    harness.advanceFrames(2);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    EXPECT_NE(find("客服中心"), nullptr) << harness.dump();
    EXPECT_TRUE(testsupport::layoutIsClean());
}

TEST_F(Broadcast, PanelTouchesAreIgnoredWhileAnotherSceneOwnsIt) {
    // Horns are at hand, so a field that does not open can only be due to the flag.
    store()->hornCount = 2;
    for (int flag : {0, -2}) {
        GlobalRadio::set_scene_flag(flag);
        harness.tap(panel(GlobalRadio::kIconTag));
        EXPECT_EQ(field(), nullptr) << flag;
    }
}

TEST_F(Broadcast, ReleasingThePanelClearsTheKeyboardAndTheState) {
    store()->hornCount = 2;
    openFieldFromIcon();
    // The field is open at this point, so the release also has to undo what opening told the Java
    // side: setInputBut went to 1 then and must end at 0.
    SessionLinks::get().releaseRadioPanel();
    EXPECT_EQ(GlobalRadio::radioLayer(), nullptr);
    EXPECT_EQ(GlobalRadio::GetRadioObject()->panelState, 0);
    EXPECT_EQ(std::get<std::string>(harness.host().callsTo("setHintText").back().args.at(0)), "");
    EXPECT_EQ(std::get<int>(harness.host().callsTo("setInputBut").back().args.at(0)), 0);
}

// The result is the byte offset after n whole characters: two characters of "aéz" take 1 + 2 = 3
// bytes. A non-empty text with too few characters gives -1, an empty one 0, and n = 0 still steps
// over one character. A sequence cut off at the end counts as a character but stops at the text's
// end, so "a" with two bytes of a four-byte sign gives 3, not 5.
TEST(BroadcastText, UtflenghStepsByWholeCharactersWithinTheText) {
    const struct {
        std::string text;
        int n;
        int expected;
    } cases[] = {
        {"", 3, 0},           {"ab", 3, -1},          {"abcdef", 3, 3},     {"a\xC3\xA9z", 2, 3},
        {"\xE4\xB8\xAD\xE6\x96\x87", 1, 3}, {"\xF0\x9F\x98\x80x", 1, 4}, {"abc", 0, 1},
        {"a\xF0\x9F", 2, 3},  {"xy\xF0", 3, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalRadio::utflengh(c.text, c.n), c.expected) << c.text << " " << c.n;
}

}  // namespace

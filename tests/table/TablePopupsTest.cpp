/*
 * Plays out the popups that open over a seated table: the player card, the rules help, and the
 * chat panel with its phrases, typed lines and horn. A table test enters the table, taps a node,
 * types or pushes a server frame, and then checks what the fake server received, which nodes are
 * on the table and what the shared data holds. The chat queue is static and survives from one test
 * to the next, so a test that counts its entries clears it first. Sending a line closes the chat
 * panel, so each further line needs the panel opened again and the old pointer dropped.
 */
#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Clock.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "shop/ChargeFirst.h"
#include "table/ChatPop.h"
#include "table/GameRunning.h"
#include "table/NetPlayer.h"
#include "lobby/GlobalRadio.h"
#include "social/DrawLayer.h"
#include "widgets/Alert.h"
#include "widgets/CursorTextField.h"

#include <chrono>
#include <thread>

using testsupport::ClientHarness;
using testsupport::FakeGameServer;
using testsupport::TableFixture;
using testsupport::childrenOfType;
using testsupport::findNode;
using testsupport::withText;

namespace {

// Returns a reference into the shared login data, so an assignment through it changes the prices,
// coins and ingots that the client code reads.
_LOGININ_INFO& record() { return NetDataManagement::shareDateMange()->loginRecord.body; }

// "小明", the login's nickname, in GBK.
const std::string kOwnNameGbk("\xd0\xa1\xc3\xf7");

}  // namespace

class TablePopupsTest : public TableFixture {
protected:
    // Returns null when the tap hits nothing or no card appears, so callers assert on the result.
    // Only one frame has passed by then and the card is still sliding in; advance about 0.55 s
    // before tapping anything on it.
    NetPlayer* openCard(int view) {
        if (!harness.tap(seatAt(view)->seatNode)) return nullptr;
        harness.advanceFrames(1);
        return onTable<NetPlayer>();
    }
    // The gift button of a type on the open card.
    engine::MenuItem* giftButton(NetPlayer* card, int type) {
        // Indexed directly by the gift type, so the order must follow the type values and a type
        // outside 0 to 4 would read past the end.
        const char* icons[] = {"gameplayerinfo/wen.png", "gameplayerinfo/jd.png", "gameplayerinfo/qc.png",
                               "gameplayerinfo/hb.png", "gameplayerinfo/bs.png"};
        // The search finds the icon by its picture name; the button is the icon's parent. A
        // missing icon, or a parent that is no menu item, gives null.
        engine::Node* icon = withText(card->getChildByTag(NetPlayer::kProfilePage), icons[type]);
        return icon ? dynamic_cast<engine::MenuItem*>(icon->getParent()) : nullptr;
    }
    // Builds a received chat line the way the server sends it: the first body names the speaker's
    // seat and carries the text in GBK, the second carries the same text in UTF-8 and no seat.
    static std::string chatFrame(int view, const std::string& utf8) {
        Ans_S_HOME_SERVER_STALK first;
        first.set_view_id(static_cast<unsigned>(view));
        first.set_msg(Util::u2a(utf8));
        Ans_S_HOME_SERVER_STALK second;
        second.set_msg(utf8);
        // The second body has no view_id, so it is serialized with the partial call, which does
        // not insist on required fields being set.
        return FakeGameServer::twoBodyFrame(409, 103, first.SerializeAsString(), second.SerializePartialAsString());
    }
    // Each call presses the chat button and looks the panel up anew. A pointer from an earlier
    // call must not be used once a line has been sent, because sending removes that panel.
    ChatPop* openChat() {
        table()->pressButton(6);
        harness.advanceFrames(6);  // the phrase view scrolls into place
        return onTable<ChatPop>();
    }
};

// A tap on a head slides the card in; a gift goes out with its analytics event and closes the
// card; a gift the player cannot afford leaves it open with an alert; add friend goes out too.
TEST_F(TablePopupsTest, PlayerCardGiftsAndFriendRequests) {
    // Column 0 is the egg's price; the label "100金币" on the egg button below confirms the match.
    record().gift_price[kRoom][0] = 100;  // egg
    record().min_inroom_coin[kRoom] = 2000;
    enterTable();
    // The gift needs its price on top of the room's minimum: 100 + 2000 = 2100 is just enough
    // here, while 2099 further down is one coin short and brings the alert.
    record().coin = 2100;  // exactly price + minimum
    NetPlayer* card = openCard(1);
    ASSERT_NE(card, nullptr);
    EXPECT_GT(card->getPositionY(), 400) << "it slides in from the top";
    harness.advanceSeconds(0.55);
    EXPECT_EQ(card->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(own()->hand.size(), 0u);

    engine::MenuItem* egg = giftButton(card, QZ_GIFT_TYPE_EGG);
    ASSERT_NE(egg, nullptr);
    EXPECT_NE(withText(egg, "100金币"), nullptr);
    ASSERT_TRUE(harness.tap(egg));
    auto gift = sentWithin<Req_S_HOME_CLIENT_SEND_GIFT>(803);
    ASSERT_TRUE(gift);
    EXPECT_EQ(server.framesWithSub(803).back().main, 103);
    EXPECT_EQ(gift->user_id(), static_cast<unsigned>(login.userId));
    EXPECT_EQ(gift->other_user_id(), static_cast<unsigned>(kRight));
    EXPECT_EQ(gift->gift_type(), QZ_GIFT_TYPE_EGG);
    // Checks that the field is absent, which a comparison with 0 could not tell from a room id of
    // 0 that was really sent.
    EXPECT_FALSE(gift->has_room_id());
    bool reported = false;
    for (const auto& event : harness.analytics()) {
        // The name is compared first because at() throws for a missing key, and other events need
        // not have these attributes.
        reported = reported || (event.name == "sendGift" && event.attributes.at("qztype") == "1" &&
                                event.attributes.at("MoneyCanSend") == "1");
    }
    EXPECT_TRUE(reported);
    harness.advanceFrames(2);
    EXPECT_EQ(onTable<NetPlayer>(), nullptr) << "sending closes the card";

    record().coin = 2099;
    card = openCard(2);
    ASSERT_NE(card, nullptr);
    harness.advanceSeconds(0.55);
    ASSERT_TRUE(harness.tap(giftButton(card, QZ_GIFT_TYPE_EGG)));
    harness.advanceFrames(2);
    EXPECT_EQ(alertText(card), "金币不足");
    EXPECT_EQ(onTable<NetPlayer>(), card) << "the card stays";
    // Still the one frame from the first gift, so the refused gift sent nothing.
    EXPECT_EQ(server.framesWithSub(803).size(), 1u);
    // The alert goes before the next tap, so that the tap meets the card's own button and not the
    // alert.
    ClientHarness::alertsOn(card).front()->removeFromParent();

    engine::Node* add = withText(card->getChildByTag(NetPlayer::kProfilePage), "gameplayerinfo/jhy.png");
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(harness.tap(add));
    auto request = sentWithin<Req_S_SERVER_ADD_FRIEND>(825);
    ASSERT_TRUE(request);
    EXPECT_EQ(server.framesWithSub(825).back().main, 103);
    EXPECT_EQ(request->user_id(), static_cast<unsigned>(login.userId));
    EXPECT_EQ(request->friend_id(), static_cast<unsigned>(kLeft));
}

// The own card shows everything, but its buttons do nothing; a tap off the panel closes a card.
TEST_F(TablePopupsTest, OwnCardAndClosing) {
    enterTable();
    NetPlayer* card = openCard(0);
    ASSERT_NE(card, nullptr);
    harness.advanceSeconds(0.55);
    for (int type = 0; type < 5; ++type) EXPECT_FALSE(giftButton(card, type)->isEnabled()) << type;
    // The tap has to land on the button even though it is disabled; what counts is that no gift
    // request follows from it.
    ASSERT_TRUE(harness.tap(giftButton(card, QZ_GIFT_TYPE_KISS)));
    harness.advanceFrames(3);
    EXPECT_TRUE(server.framesWithSub(803).empty());

    ASSERT_TRUE(harness.tap(own()->seatNode));  // off the panel
    harness.advanceFrames(2);
    EXPECT_EQ(onTable<NetPlayer>(), nullptr);

    // The card keeps what it showed when the seat leaves.
    card = openCard(1);
    ASSERT_NE(card, nullptr);
    // The exit frame empties seat 1 while its card is open. The name must still be readable
    // afterwards, so the card cannot depend on the seat's player entry once it is shown.
    push({viewFrame<Ans_S_PDK_HOME_USEREXIT>(521, 1)});
    EXPECT_EQ(seatAt(1), nullptr);
    EXPECT_EQ(onTable<NetPlayer>(), card);
    EXPECT_NE(withText(card, "玩家5001"), nullptr);
}

// The arguments are hands won and hands lost, and the percentage is cut, not rounded: 2 of 3 is
// 66.67 and gives "66%". With no hands at all there is no division and the text is a bare "0".
TEST(PlayerCardTexts, WinRateAndName) {
    EXPECT_EQ(NetPlayer::winRateText(0, 0), "0");
    EXPECT_EQ(NetPlayer::winRateText(3, 1), "75%");
    EXPECT_EQ(NetPlayer::winRateText(2, 1), "66%");
    // 3000000000 × 100 is far beyond 32 bits, so the calculation has to stay in 64 bits
    // throughout.
    EXPECT_EQ(NetPlayer::winRateText(3000000000LL, 1000000000LL), "75%") << "no overflow";
    // The limit is eight characters, not bytes: nine are cut to eight plus "...", and exactly
    // eight stay whole, though each takes three bytes in UTF-8.
    EXPECT_EQ(NetPlayer::shownName("一二三四五六七八九"), "一二三四五六七八...");
    EXPECT_EQ(NetPlayer::shownName("一二三四五六七八"), "一二三四五六七八");
}

// The rules help closes after 10 s or with its close button; the clock label; no banner at a
// coin table; the chat button twice adds one panel.
TEST_F(TablePopupsTest, HelpClockBannerAndChatButton) {
    enterTable();
    // Stays set for the rest of the test, so the banner check below expects no banner in spite of
    // it.
    game()->newAccountTable = true;
    table()->pressButton(GameRunning::kPrepareMenu);
    ASSERT_NE(table()->getChildByTag(GameRunning::kHelp), nullptr);
    harness.advanceSeconds(9.5);
    EXPECT_NE(table()->getChildByTag(GameRunning::kHelp), nullptr);
    harness.advanceSeconds(0.6);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kHelp), nullptr);
    table()->pressButton(GameRunning::kPrepareMenu);
    // The help layer and its close button share the tag kHelp, so the search also asks for a menu
    // item; the tag alone could match the layer itself.
    engine::Node* close = findNode(table()->getChildByTag(GameRunning::kHelp), [](engine::Node* n) {
        return dynamic_cast<engine::MenuItem*>(n) && n->getTag() == GameRunning::kHelp;
    });
    ASSERT_TRUE(harness.tap(close));
    harness.advanceFrames(1);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kHelp), nullptr);

    // The broadcast ticker is a DrawLayer too, so it is left out by identity; otherwise it would
    // be taken for a banner.
    const auto banner = [](engine::Node* n) { return dynamic_cast<DrawLayer*>(n) != nullptr && n != GlobalRadio::tickerLayer(); };
    EXPECT_EQ(findNode(table(), banner), nullptr) << "no banner at a coin table (the broadcast ticker is clipped too)";

    {
        // 9 × 3600 + 5 × 60 + 33 is 09:05:33, and the label shows hours and minutes only. It still
        // reads 09:05 after the loop's 12 × 5.01 = 60.12 s, so advancing frames does not move this
        // wall clock.
        engine::ScopedClockOverride clock(engine::WallTime{9 * 3600 + 5 * 60 + 33, 0});
        // A minute in steps, so that the heartbeat answers keep the session.
        for (int step = 0; step < 12; ++step) {
            harness.advanceSeconds(5.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        engine::Node* label = findNode(table(), [](engine::Node* n) {
            auto* atlas = dynamic_cast<engine::LabelAtlas*>(n);
            return atlas && atlas->getString() == "09:05";
        });
        EXPECT_NE(label, nullptr);
    }

    table()->pressButton(6);
    table()->pressButton(6);
    EXPECT_EQ(childrenOfType<ChatPop>(table()).size(), 1u);
}

// A tap on phrase 3 sends one two-body frame with "/3" in both bodies, draws the bubble at the own
// seat and adds one history entry; a received line is drawn at the speaker's seat.
TEST_F(TablePopupsTest, ChatPhraseAndReceivedLine) {
    enterTable();
    ChatPop::getChatQueue().clear();
    ChatPop* panel = openChat();
    ASSERT_NE(panel, nullptr);
    // The phrase codes count from 1 and the array from 0, so phrase 3 is entry 2. The entries are
    // in GBK and are converted before they are compared with node texts.
    const std::string phrase = Util::a2u(ChatPop::arraycontent[2]);
    engine::Node* row = withText(panel, phrase);
    ASSERT_NE(row, nullptr) << harness.dump();
    ASSERT_TRUE(harness.tap(row));
    ASSERT_TRUE(sentWithin<Ans_S_HOME_SERVER_STALK>(409));
    harness.advanceFrames(3);
    ASSERT_EQ(server.framesWithSub(409).size(), 1u);
    const testsupport::ReceivedFrame frame = server.framesWithSub(409).back();
    EXPECT_EQ(frame.main, 103);
    EXPECT_EQ(frame.kind, '2');
    ASSERT_TRUE(frame.isTwoBody());
    Ans_S_HOME_SERVER_STALK first;
    Ans_S_HOME_SERVER_STALK second;
    ASSERT_TRUE(first.ParseFromString(frame.firstBody()));
    // The second body may leave out required fields, which a full parse would reject.
    ASSERT_TRUE(second.ParsePartialFromString(frame.secondBody()));
    EXPECT_EQ(first.msg(), "/3");
    EXPECT_EQ(second.msg(), "/3");
    EXPECT_EQ(first.view_id(), 0u);
    EXPECT_TRUE(ChatPop::isempty()) << "sending closes the panel";
    ASSERT_EQ(ChatPop::getChatQueue().size(), 1u);
    // The frame carries only the code "/3", while the history holds the nickname and the phrase
    // written out.
    EXPECT_EQ(ChatPop::getChatQueue().back().text, "小明:两个黄鹂鸣翠柳，土豪我们做朋友!");
    engine::Node* bubble = withText(table(), phrase);
    ASSERT_NE(bubble, nullptr);
    // The own panel stands at the left edge, so its bubble opens to the right; the right-hand
    // seat's line below opens to the left.
    EXPECT_GT(bubble->getPositionX(), own()->seatNode->getPositionX());

    push({chatFrame(1, "你好")});
    engine::Node* line = withText(table(), "你好");
    ASSERT_NE(line, nullptr);
    EXPECT_LT(line->getPositionX(), seatAt(1)->seatNode->getPositionX()) << "left of the right seat";
    EXPECT_EQ(ChatPop::getChatQueue().back().text, "玩家5001:你好");
    harness.advanceSeconds(4.2);
    EXPECT_EQ(withText(table(), "你好"), nullptr) << "the bubble fades and goes";
}

// Codes, faces, texts and lengths.
TEST_F(TablePopupsTest, ChatCodesAndLimits) {
    enterTable();
    ChatPop::getChatQueue().clear();
    struct Case {
        const char* typed;
        const char* first;   // GBK body, shown as UTF-8
        const char* second;  // UTF-8 body
    };
    const std::string tenth = Util::a2u(ChatPop::arraycontent[9]);
    // The tenth phrase typed in full goes out as its text, not as a code. The typed face name
    // "/表情3" becomes the code "/12", the reverse of what ReceivedCodes checks. The entries point
    // into the string tenth, which must outlive them.
    const Case cases[] = {{tenth.c_str(), tenth.c_str(), tenth.c_str()}, {"/表情3", "/12", "/12"}, {"hello", "hello", "hello"}};
    std::size_t sentCount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ChatPop* panel = openChat();
        ASSERT_NE(panel, nullptr);
        ClientHarness::type(panel->inputField(), c.typed);  // closing the keyboard sends
        // Waiting for frame number sentCount keeps an earlier line's frame from passing for this
        // one.
        ASSERT_TRUE(sentWithin<Ans_S_HOME_SERVER_STALK>(409, ++sentCount));
        const testsupport::ReceivedFrame frame = server.framesWithSub(409).back();
        Ans_S_HOME_SERVER_STALK first;
        Ans_S_HOME_SERVER_STALK second;
        ASSERT_TRUE(first.ParseFromString(frame.firstBody()));
        ASSERT_TRUE(second.ParsePartialFromString(frame.secondBody()));
        EXPECT_EQ(Util::a2u(first.msg()), c.first);
        EXPECT_EQ(second.msg(), c.second);
        harness.advanceFrames(2);
    }
    EXPECT_EQ(ChatPop::getChatQueue().back().text, "小明:hello");

    // 62 bytes go, 63 are refused.
    ChatPop* panel = openChat();
    ClientHarness::type(panel->inputField(), std::string(62, 'a'));
    EXPECT_TRUE(sentWithin<Ans_S_HOME_SERVER_STALK>(409, ++sentCount));
    harness.advanceFrames(2);
    panel = openChat();
    ClientHarness::type(panel->inputField(), std::string(63, 'a'));
    harness.advanceFrames(3);
    EXPECT_EQ(server.framesWithSub(409).size(), sentCount);
    // A refused line closes the panel as well, so its alert is looked up on the scene.
    EXPECT_EQ(alertText(currentScene()), "超出发送长度，请重新输入！");
    EXPECT_TRUE(ChatPop::isempty());
}

// Covers what a received line can turn into: "/12" draws a face and is recorded under its typed
// name, "/25" draws a game face without a history entry, "/60" does nothing, and other text is
// shown as it came.
TEST_F(TablePopupsTest, ReceivedCodes) {
    enterTable();
    ChatPop::getChatQueue().clear();
    push({chatFrame(2, "/12")});
    EXPECT_NE(withText(table(), "facemanager/poker_emotion_naoxin_1.png"), nullptr);
    EXPECT_EQ(ChatPop::getChatQueue().back().text, "玩家5002:/表情3");
    push({chatFrame(2, "/25")});
    EXPECT_NE(withText(table(), "facemanager/game_face_fennu_1.png"), nullptr) << "game face 6";
    EXPECT_EQ(ChatPop::getChatQueue().size(), 1u) << "a game face adds no history";
    // Counted while seat 2 still shows its game face, so a bubble added for "/60", or the face
    // cleared by it, would change the number.
    const std::size_t children = table()->getChildrenCount();
    push({chatFrame(2, "/60")});
    EXPECT_EQ(ChatPop::getChatQueue().size(), 1u);
    EXPECT_EQ(table()->getChildrenCount(), children);

    // A one-body line carries GBK.
    Ans_S_HOME_SERVER_STALK gbk;
    gbk.set_view_id(1);
    gbk.set_msg(Util::u2a("早上好"));
    push({FakeGameServer::messageFrame(409, 103, gbk)});
    EXPECT_EQ(ChatPop::getChatQueue().back().text, "玩家5001:早上好");
    EXPECT_NE(withText(table(), "早上好"), nullptr);

    // Only "/k" exactly is a code.
    push({chatFrame(1, "/01")});
    EXPECT_EQ(ChatPop::getChatQueue().back().text, "玩家5001:/01");
    EXPECT_NE(withText(table(), "/01"), nullptr);
}

// The history's colours tell the own lines by the nickname: own white, another seat's blue.
TEST_F(TablePopupsTest, ChatHistoryTellsOwnLinesByTheNickname) {
    enterTable();
    ChatPop::getChatQueue().clear();
    push({chatFrame(1, "你好")});
    ClientHarness::type(openChat()->inputField(), "hello");
    ASSERT_TRUE(sentWithin<Ans_S_HOME_SERVER_STALK>(409));
    harness.advanceFrames(2);
    // Sending closed the first panel, so the history is read from a newly opened one, which lists
    // both lines from the queue.
    ChatPop* panel = openChat();
    ASSERT_NE(panel, nullptr);
    // This 108 is a direct child of the panel. The horn button in the tests below has the same tag
    // under node 2004, so the path matters.
    engine::Node* history = panel->getChildByTag(108);
    ASSERT_NE(history, nullptr);
    // This local hides the fixture's own() for the rest of the test.
    engine::Node* own = withText(history, "小明:hello");
    engine::Node* other = withText(history, "玩家5001:你好");
    ASSERT_NE(own, nullptr) << harness.dump();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(own->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(other->getColor(), (engine::Color3B{61, 172, 255}));
}

// Each seat shows one line: a new line replaces only the same seat's. Bubbles go after 4 s, a
// game face after its animation (2.8 s) and 2 s of fading.
TEST_F(TablePopupsTest, ChatBubblesArePerSeat) {
    enterTable();
    push({chatFrame(1, "你好"), chatFrame(2, "早上好")});
    EXPECT_NE(withText(table(), "你好"), nullptr);
    EXPECT_NE(withText(table(), "早上好"), nullptr);
    push({chatFrame(1, "再见")});
    EXPECT_EQ(withText(table(), "你好"), nullptr) << "replaced by the same seat's line";
    EXPECT_NE(withText(table(), "早上好"), nullptr) << "another seat's line stays";
    push({chatFrame(2, "/25")});
    EXPECT_EQ(withText(table(), "早上好"), nullptr);
    ASSERT_NE(testsupport::containingText(table(), "game_face_fennu"), nullptr);
    push({chatFrame(1, "/3")});
    EXPECT_EQ(withText(table(), "再见"), nullptr);
    EXPECT_NE(withText(table(), "两个黄鹂鸣翠柳，土豪我们做朋友!"), nullptr);
    EXPECT_NE(testsupport::containingText(table(), "game_face_fennu"), nullptr) << "seat 1's phrase leaves seat 2's face";
    // Counted from the pushes, 4.2 s is past the phrase's 4 s but short of the face's 2.8 + 2 =
    // 4.8 s. One more second makes 5.2 s, and the face is gone too.
    harness.advanceSeconds(4.2);
    EXPECT_EQ(withText(table(), "两个黄鹂鸣翠柳，土豪我们做朋友!"), nullptr);
    EXPECT_NE(testsupport::containingText(table(), "game_face_fennu"), nullptr);
    harness.advanceSeconds(1);
    EXPECT_EQ(testsupport::containingText(table(), "game_face_fennu"), nullptr);
}

// Without an own seat a typed line is not sent and adds nothing.
TEST_F(TablePopupsTest, NoChatLineWithoutAnOwnSeat) {
    enterTable();
    ChatPop::getChatQueue().clear();
    ChatPop* panel = openChat();
    ASSERT_NE(panel, nullptr);
    playerInfo* self = own();
    // The own seat is missing only while the line is typed; the saved pointer goes back before the
    // checks, so later code finds the seat again.
    game()->ownPlayer = nullptr;
    ClientHarness::type(panel->inputField(), "hello");
    harness.advanceFrames(3);
    game()->ownPlayer = self;
    EXPECT_TRUE(server.framesWithSub(409).empty());
    EXPECT_TRUE(ChatPop::getChatQueue().empty());
    // The panel closes even though nothing was sent.
    EXPECT_TRUE(ChatPop::isempty());
}

// Adds one entry more than the queue holds: of n:0 to n:20 the oldest, n:0, is dropped and the
// order of the rest is kept.
TEST(ChatHistory, KeepsTheNewestTwenty) {
    ChatPop::getChatQueue().clear();
    for (int i = 0; i < 21; ++i) ChatPop::addChatQueue({3, "n:" + std::to_string(i)});
    ASSERT_EQ(ChatPop::getChatQueue().size(), 20u);
    EXPECT_EQ(ChatPop::getChatQueue().front().text, "n:1");
    EXPECT_EQ(ChatPop::getChatQueue().back().text, "n:20");
    // The queue is static, so it is emptied again for whatever test runs next.
    ChatPop::getChatQueue().clear();
}

// A horn line: cut to 32 characters, two bodies under sub 27, one horn less, one history entry.
TEST_F(TablePopupsTest, HornLine) {
    enterTable();
    ChatPop::getChatQueue().clear();
    NetDataManagement::shareDateMange()->hornCount = 2;
    ChatPop* panel = openChat();
    ASSERT_NE(panel, nullptr);
    engine::Node* horn = panel->getChildByTag(2004)->getChildByTag(108);
    ASSERT_TRUE(harness.tap(horn));
    EXPECT_EQ(panel->tab(), 3);
    std::string typed;
    // The first 32 characters differ from the last 8, so a cut in the wrong place shows in the
    // text. The kept part is 96 bytes in UTF-8, which means the 62-byte limit of a chat line does
    // not apply to a horn line.
    for (int i = 0; i < 40; ++i) typed += i < 32 ? "好" : "坏";
    ClientHarness::type(panel->inputField(), typed);
    auto line = sentWithin<Ans_S_HOME_SERVER_COMMON_BROADCAST>(27);
    ASSERT_TRUE(line);
    const testsupport::ReceivedFrame frame = server.framesWithSub(27).back();
    EXPECT_EQ(frame.main, 106);
    EXPECT_EQ(frame.kind, '2');
    std::string kept;
    for (int i = 0; i < 32; ++i) kept += "好";
    // The first body carries GBK: the nickname's literal bytes, the line through the conversion.
    EXPECT_EQ(line->extrend2(), kOwnNameGbk + ":" + Util::u2a(kept));
    EXPECT_EQ(line->extrend1(), static_cast<unsigned>(login.userId));
    Ans_S_HOME_SERVER_COMMON_BROADCAST second;
    ASSERT_TRUE(second.ParsePartialFromString(frame.secondBody()));
    EXPECT_EQ(second.extrend2(), "小明:" + kept);
    // One horn is paid for the whole line, although it travels in two bodies.
    EXPECT_EQ(NetDataManagement::shareDateMange()->hornCount, 1);
    ASSERT_EQ(ChatPop::getChatQueue().size(), 1u);
    EXPECT_EQ(ChatPop::getChatQueue().back().type, 2);
    EXPECT_EQ(ChatPop::getChatQueue().back().text, "小明:" + kept);
    EXPECT_TRUE(ChatPop::isempty());
    // The line waits for the table's ticker.
    ASSERT_NE(GlobalRadio::displayQueue(), nullptr);
    ASSERT_FALSE(GlobalRadio::displayQueue()->empty());
    EXPECT_EQ(GlobalRadio::displayQueue()->back().text, "小明:" + kept);
}

// Without horns the horn button buys one: with ingots from the shop, else (no carrier channel)
// through the recharge hub.
TEST_F(TablePopupsTest, HornButtonWithoutHorns) {
    enterTable();
    NetDataManagement::shareDateMange()->hornCount = 0;
    // Any ingots lead to the shop request; the count is set to 0 further down to reach the other
    // branch.
    record().ingot = 5;
    ChatPop* panel = openChat();
    ASSERT_TRUE(harness.tap(panel->getChildByTag(2004)->getChildByTag(108)));
    auto buy = sentWithin<Req_S_ZJH_SERVER_BUY>(401);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->goods_id(), QZ_GOODS_INGAME_BIG_HORN);

    record().ingot = 0;
    // The answer has to be in place before the tap that leads the client to ask for it.
    harness.host().setAnswer("IsHasFeeChanel", "NULL");
    // The same panel is tapped again, so the purchase request must leave it open. The horn count
    // is still 0, as the request alone adds no horn.
    ASSERT_TRUE(harness.tap(panel->getChildByTag(2004)->getChildByTag(108)));
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<ChargeFirst>() != nullptr; }, 120)) << "0 is no SMS channel";
    EXPECT_EQ(ChargeFirst::entryType(), 0);
}

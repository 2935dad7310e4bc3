/*
 * Drives the friend list, the chat, the search panel and the customer service chat through taps
 * and typed text, while the test itself plays the server. A tap sends a frame, sent<>() fetches it
 * by its sub number, answer() hands back a protobuf, and advanceFrames() runs the scene change
 * before sceneLayerOf<>() looks for the new layer. The sub numbers are 805 for the list, 828 for
 * waiting messages, 218 for a chat message, 827 for a removal, 824 for a search and 825 for an
 * addition. Steps within a test build on each other, because the stored rows, the friend list and
 * the open scene carry over from one step to the next.
 */
#include "MessagingFixture.h"

#include "engine/Director.h"
#include "engine/InputMethod.h"
#include "engine/Scale9Sprite.h"
#include "social/CaretFieldDelegate.h"
#include "engine/ScrollView.h"
#include "engine/TextFieldTTF.h"
#include "engine/TouchDispatcher.h"
#include "social/AddFriendScene.h"
#include "social/GameHelpScene.h"
#include "social/MessageTable.h"
#include "social/NetAddFriend.h"
#include "social/NetLeaveInfo.h"
#include "widgets/Alert.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include "support/LayoutCheck.h"
#include "support/ScreenPicture.h"

#include <regex>

namespace {

// Helpers with a return value hand back nullptr or false instead of using ASSERT_ macros, which
// gtest allows only in functions returning void. The calling test has to check the result before
// using it.
class Friends : public MessagingFixture {
protected:
    // The message holds parallel lists, where entry i of each describes friend i. friends(3) gives
    // ids 1000 to 1002 named 好友0 to 好友2, and just the first has unread messages, two of them. Row
    // i in the tests is therefore user 1000 + i.
    static Ans_S_HOME_CLIENT_RQUEST_FRIEND friends(int count) {
        Ans_S_HOME_CLIENT_RQUEST_FRIEND list;
        list.set_friendnum(static_cast<std::uint32_t>(count));
        for (int i = 0; i < count; ++i) {
            list.add_friend_userid(static_cast<std::uint32_t>(1000 + i));
            list.add_friend_imageid("0");
            list.add_friend_name("好友" + std::to_string(i));
            list.add_friend_msgnum(i == 0 ? 2 : 0);
            list.add_sex(1);
        }
        return list;
    }

    // From the lobby: the friends button sends 805; its answer opens the page.
    NetAddFriend* openFriends(const Ans_S_HOME_CLIENT_RQUEST_FRIEND& list) {
        tap("mainfaceNew/szz.png");
        harness.advanceFrames(1);
        tap("mainfaceNew/hy.png");
        // EXPECT_TRUE records a missing request but lets the function run on, so the user id is
        // read behind a separate check.
        auto request = sent<Req_S_HOME_CLIENT_RQUEST_FRIEND>(805);
        EXPECT_TRUE(request.has_value());
        if (request) {
            EXPECT_EQ(request->user_id(), static_cast<std::uint32_t>(kUserId));
        }
        answer(805, list);
        harness.advanceFrames(2);
        return sceneLayerOf<NetAddFriend>();
    }

    // A touch on a row's centre, moving `drag` points down before it ends.
    void touchRow(NetAddFriend* page, int row, float drag = 0) {
        // Rows carry their index as tag. The child is used at once, so row must be one that the
        // list shows.
        engine::Node* layer = page->rowContainer()->getChildByTag(row);
        const engine::Size size = layer->getContentSize();
        const engine::Vec2 world = layer->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        touchAt(world, drag);
    }

    void touchAt(engine::Vec2 world, float drag = 0) {
        // World y counts from the bottom and touch y from the top, hence the flip: in a frame 480
        // high, world y 440 becomes 40. It also makes a positive drag move down the screen.
        const float viewY = harness.director().getFrameSize().height - world.y;
        engine::TouchDispatcher* touches = harness.director().getTouchDispatcher();
        // The three calls share the id 7 so that they form one touch. It ends where it last moved
        // to, so the whole drag lies between the first and second call.
        touches->touchBegan(7, world.x, viewY);
        touches->touchMoved(7, world.x, viewY + drag);
        touches->touchEnded(7, world.x, viewY + drag);
    }

    // Goes through the list of three friends, so row 1 opens the chat with user 1001. An empty
    // waiting message opens a chat without rows, unless the message table already holds some for
    // that friend.
    NetLeaveInfo* openChatWith(int row, const Ans_S_PDK_FRIEND_LEAVE_MSG& waiting) {
        NetAddFriend* page = openFriends(friends(3));
        if (page == nullptr) return nullptr;
        touchRow(page, row);
        if (!sent<Req_S_PDK_FRIEND_LEAVE_MSG>(828)) return nullptr;
        answer(828, waiting);
        harness.advanceFrames(2);
        return sceneLayerOf<NetLeaveInfo>();
    }

    void send(NetLeaveInfo* chat, const std::string& text) {
        testsupport::ClientHarness::type(chat->field(), text);
        harness.tap(find("发送"));
    }

    bool pushMessage(int from, const std::string& name, const std::string& text) {
        Req_S_ZJH_CLIENT_USER_MSG message;
        message.set_usrid(static_cast<std::uint32_t>(from));
        message.set_name(name);
        message.set_message(text);
        message.set_date("2026-12-29 10:00");
        // An incoming chat message uses the same sub 218 and main 102 as the one the client sends,
        // so the direction has to be told from who sent the frame.
        return push(218, 102, message);
    }

    AddFriendScene* openSearch(NetAddFriend* page) {
        harness.tap(find("gameplayerinfo/jhy.png"));
        // The panel is a child of the friends page, not a scene of its own, so it is found by tag.
        // The cast gives nullptr if it did not open.
        return dynamic_cast<AddFriendScene*>(page->getChildByTag(NetAddFriend::kSearchPanelTag));
    }
};

TEST_F(Friends, ListRowsTapChatSendReceiveAndDelete) {
    NetAddFriend* page = openFriends(friends(3));
    ASSERT_NE(page, nullptr) << harness.dump();
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    EXPECT_EQ(page->rowContainer()->getChildren().size(), 3u);
    EXPECT_NE(find("好友2"), nullptr);
    EXPECT_NE(find("newzhujiemian/new.png"), nullptr);

    // A drag of 6 points counts as scrolling and opens nothing, while the drag of 5 further down
    // still counts as a tap. The two calls pin the limit from both sides.
    touchRow(page, 1, 6);
    touchAt(engine::Vec2(400, 440));  // the header
    harness.advanceFrames(2);
    EXPECT_TRUE(server.framesWithSub(828).empty());

    touchRow(page, 0, 5);
    auto fetch = sent<Req_S_PDK_FRIEND_LEAVE_MSG>(828);
    ASSERT_TRUE(fetch.has_value());
    EXPECT_EQ(fetch->my_userid(), static_cast<std::uint32_t>(kUserId));
    EXPECT_EQ(fetch->friend_userid(), 1000u);
    // Two messages but one date: a missing date must not cost a message its row, so two rows are
    // expected below.
    Ans_S_PDK_FRIEND_LEAVE_MSG waiting;
    waiting.add_message("昨天的");
    waiting.add_message("今天的");
    waiting.add_date("2026-12-28 09:00");
    ASSERT_TRUE(answer(828, waiting));
    harness.advanceFrames(2);
    // The unread count was 2 in friends(3). Opening the chat clears it in the stored list too, so
    // a page built from that list no longer shows it.
    EXPECT_EQ(NetAddFriend::storedFriendList().friend_msgnum(0), 0u);
    NetLeaveInfo* chat = sceneLayerOf<NetLeaveInfo>();
    ASSERT_NE(chat, nullptr) << harness.dump();
    EXPECT_EQ(NetLeaveInfo::friendId, 1000);
    EXPECT_EQ(chat->rows().size(), 2u);
    EXPECT_TRUE(testsupport::layoutIsClean());
    // The first value of a stored pair is the direction: "0" for a received message, "1" for one
    // the player sent.
    EXPECT_EQ(storedRows(1000), (std::vector<std::pair<std::string, std::string>>{{"0", "昨天的"}, {"0", "今天的"}}));

    send(chat, "你好");
    auto message = sent<Req_S_ZJH_CLIENT_USER_MSG>(218);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(server.framesWithSub(218).back().main, 102);
    EXPECT_EQ(message->usrid(), static_cast<std::uint32_t>(kUserId));
    EXPECT_EQ(message->name(), "小明");
    EXPECT_EQ(message->touserid(), 1000u);
    EXPECT_EQ(message->message(), "你好");
    // Date and time are parted by two spaces, and hour and minute may have one digit: "2026-01-05
    // 9:7" matches.
    EXPECT_TRUE(std::regex_match(message->date(), std::regex(R"(\d{4}-\d{2}-\d{2}  \d{1,2}:\d{1,2})"))) << message->date();
    EXPECT_EQ(storedRows(1000).back(), (std::pair<std::string, std::string>{"1", "你好"}));
    EXPECT_EQ(chat->rows().size(), 3u);
    EXPECT_EQ(chat->field()->getString(), "");

    ASSERT_TRUE(pushMessage(1000, "好友0", "收到"));
    EXPECT_EQ(chat->rows().size(), 4u);
    EXPECT_EQ(storedRows(1000).back(), (std::pair<std::string, std::string>{"0", "收到"}));
    // The toast takes some frames to show this text, so the test runs up to 120 of them instead of
    // looking once.
    EXPECT_TRUE(framesUntil([&] { return toast() == "好友0:收到"; }, 120));
    // User 1002 is not the one in the open chat. The message is stored under 1002 and the visible
    // rows stay at four.
    ASSERT_TRUE(pushMessage(1002, "好友2", "路过"));
    EXPECT_EQ(chat->rows().size(), 4u);
    EXPECT_EQ(storedRows(1002).size(), 1u);

    harness.tap(find("删除好友"));
    auto removal = sent<Req_S_HOME_CLIENT_DEL_FRIEND>(827);
    ASSERT_TRUE(removal.has_value());
    EXPECT_EQ(removal->myuser_id(), static_cast<std::uint32_t>(kUserId));
    EXPECT_EQ(removal->frienduser_id(), 1000u);
    Ans_S_HOME_CLIENT_DEL_FRIEND removed;
    removed.set_delresult(E_QZ_SUCCESS);
    // Counted before the removal is answered, because that answer makes the client ask for the
    // list again. Counted afterwards, the new request could already be included and the wait for
    // asked + 1 would fail.
    const std::size_t asked = server.framesWithSub(805).size();
    ASSERT_TRUE(answer(827, removed));
    ASSERT_TRUE(sent<Req_S_HOME_CLIENT_RQUEST_FRIEND>(805, asked + 1).has_value());
    ASSERT_TRUE(answer(805, friends(2)));
    harness.advanceFrames(2);
    ASSERT_NE(sceneLayerOf<NetAddFriend>(), nullptr);
    EXPECT_EQ(sceneLayerOf<NetAddFriend>()->rowContainer()->getChildren().size(), 2u);
}

// The announced number is 5, but there are three ids and two sexes. Rows stop at the shortest of
// them, two, so no list is read past its end.
TEST_F(Friends, RowsFollowTheShortestListAndAnEmptyListFillsTheWindow) {
    Ans_S_HOME_CLIENT_RQUEST_FRIEND list = friends(3);
    list.set_friendnum(5);
    list.mutable_sex()->RemoveLast();
    NetAddFriend* page = openFriends(list);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rowContainer()->getChildren().size(), 2u);

    // Builds the page straight from a list, without the lobby and without an 805 exchange.
    engine::Director::getInstance()->replaceScene(NetAddFriend::scene(friends(0)));
    harness.advanceFrames(2);
    // With no rows the container still takes the full height of the window, 480 - 79 = 401.
    EXPECT_EQ(sceneLayerOf<NetAddFriend>()->rowContainer()->getContentSize().height, 480 - 79);
}

// A row is 90 high and the container is never lower than 270, so up to three rows fit and the
// fourth makes it grow. Input is limited to 21 Chinese characters, which are 63 bytes in UTF-8.
TEST_F(Friends, ChatInputLimitsAndContainers) {
    NetLeaveInfo* chat = openChatWith(1, Ans_S_PDK_FRIEND_LEAVE_MSG());
    ASSERT_NE(chat, nullptr) << harness.dump();
    EXPECT_EQ(chat->chatList()->getContainerSize().height, 270);

    std::string text;
    for (int i = 0; i < 22; ++i) text += "字";
    testsupport::ClientHarness::type(chat->field(), text);
    EXPECT_EQ(alertText(chat), "输入的字数过多，21个字以内");
    // Confirming the alert cuts the text to the limit: 22 characters are 66 bytes, and the first
    // 63 stay.
    testsupport::ClientHarness::alertsOn(chat).back()->ondropButtonSure(nullptr);
    EXPECT_EQ(chat->field()->getString(), text.substr(0, 63));

    harness.tap(find("发送"));  // 21 characters: 63 bytes
    ASSERT_TRUE(sent<Req_S_ZJH_CLIENT_USER_MSG>(218).has_value());
    EXPECT_EQ(server.framesWithSub(218).back().message<Req_S_ZJH_CLIENT_USER_MSG>()->message().size(), 63u);

    // The first text is 64 bytes, one more than was just accepted. The others are an empty text
    // and a character outside the accepted set.
    const struct {
        std::string text;
        const char* alert;
    } refusals[] = {{text.substr(0, 63) + "a", "字数过长"}, {"", "回复内容不能为空"}, {"😀", "输入内容含特殊字符，请重新输入"}};
    for (const auto& r : refusals) {
        // setString() puts the text in without the check made on typed input, so it is the send
        // button that has to refuse it.
        chat->field()->setString(r.text);
        harness.tap(find("发送"));
        EXPECT_EQ(alertText(chat), r.alert) << r.text;
        testsupport::ClientHarness::alertsOn(chat).back()->ondropButtonSure(nullptr);
        harness.advanceFrames(1);
    }
    // The last text set was the emoji, so its refusal also empties the field.
    EXPECT_EQ(chat->field()->getString(), "");
    harness.advanceFrames(2);
    EXPECT_EQ(server.framesWithSub(218).size(), 1u);

    // Together with the 63-byte message sent earlier these make three rows, 3 * 90 = 270, so the
    // container keeps its height.
    for (const char* line : {"二", "三"}) {
        chat->field()->setString(line);
        harness.tap(find("发送"));
    }
    EXPECT_EQ(chat->rows().size(), 3u);
    EXPECT_EQ(chat->chatList()->getContainerSize().height, 270);
    // The fourth row brings 4 * 90 = 360. Rows are placed from the top down: the oldest sits at
    // 270 and the newest at 0.
    chat->field()->setString("四");
    harness.tap(find("发送"));
    EXPECT_EQ(chat->chatList()->getContainerSize().height, 360);
    EXPECT_EQ(chat->rows().back()->getPositionY(), 0);
    EXPECT_EQ(chat->rows().front()->getPositionY(), 270);
}

// Checks that a bubble stretches in its middle part alone, whether the text was sent or received.
TEST_F(Friends, GrownBubblesKeepTheirTenPointCaps) {
    NetLeaveInfo* chat = openChatWith(1, Ans_S_PDK_FRIEND_LEAVE_MSG());
    ASSERT_NE(chat, nullptr);
    const std::string wide(40, 'w');  // 320 wide at 16, more than 33 characters
    for (const std::string& text : {wide, std::string("ok")}) {
        chat->field()->setString(text);
        harness.tap(find("发送"));
    }
    ASSERT_TRUE(pushMessage(1001, "好友1", wide));
    ASSERT_EQ(chat->rows().size(), 3u);
    // The width is the text plus 10 on either side, 320 + 20 = 340, but not less than the 300 of
    // the image, which "ok" keeps. For the same wide text the received bubble is 70 high and the
    // sent one 65.
    const struct {
        std::size_t row;
        engine::Size size;
    } bubbles[] = {{0, {340, 65}}, {1, {300, 45}}, {2, {340, 70}}};
    for (const auto& b : bubbles) {
        engine::Scale9Sprite* bubble = nullptr;
        for (engine::Node* child : chat->rows()[b.row]->getChildren()) {
            if (auto* found = dynamic_cast<engine::Scale9Sprite*>(child)) bubble = found;
        }
        ASSERT_NE(bubble, nullptr) << b.row;
        EXPECT_EQ(bubble->getContentSize(), b.size) << b.row;
        // The insets are measured in the image and do not change with the bubble: 300 - 20 = 280
        // and 45 - 20 = 25. The centre rectangle is measured in the grown bubble, for row 0 it is
        // 320 by 45.
        EXPECT_EQ(bubble->getCapInsets(), engine::Rect(10, 10, 280, 25)) << b.row;  // of the 300 x 45 image
        EXPECT_EQ(bubble->getCentreRect(), engine::Rect(10, 10, b.size.width - 20, b.size.height - 20)) << b.row;
    }
}

TEST_F(Friends, AConversationOfMoreThanAHundredRowsKeepsTheNewestTen) {
    // 101 rows, numbered 0 to 100, are one more than a hundred. Opening the chat trims the table
    // as well as the view, and the newest ten are 91 to 100.
    for (int i = 0; i < 101; ++i) MessageTable::storeReceived(1001, "第" + std::to_string(i), "");
    NetLeaveInfo* chat = openChatWith(1, Ans_S_PDK_FRIEND_LEAVE_MSG());
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->rows().size(), 10u);
    EXPECT_EQ(databaseoperate::getrecordnum("messagetable", 1001), 10);
    EXPECT_EQ(storedRows(1001).front().second, "第91");
}

TEST_F(Friends, SearchAndAddWithEveryAnswer) {
    // Eight friends to start with, so that the two additions near the end make the ninth and the
    // tenth.
    NetAddFriend* page = openFriends(friends(8));
    ASSERT_NE(page, nullptr);
    AddFriendScene* panel = openSearch(page);
    ASSERT_NE(panel, nullptr) << harness.dump();
    EXPECT_TRUE(testsupport::layoutIsClean());

    // A touch on the box opens the keyboard with the cursor, which follows the text.
    harness.tap(find("friend/ssk.png"));
    engine::InputMethod& keyboard = engine::InputMethod::getInstance();
    EXPECT_EQ(keyboard.getAttachedDelegate(), panel->field());
    engine::Node* caret = panel->field()->getChildByTag(CaretFieldDelegate::kCaretTag);
    ASSERT_NE(caret, nullptr);
    // The cursor is a child of the field and moves with the text's width: 0 for an empty field, 20
    // after "ab". Closing the keyboard removes it, so the pointer must not be used after that.
    EXPECT_EQ(caret->getPositionX(), 0);
    keyboard.insertText("ab");
    EXPECT_EQ(caret->getPositionX(), 20);
    keyboard.close();
    EXPECT_EQ(panel->field()->getChildByTag(CaretFieldDelegate::kCaretTag), nullptr);
    panel->field()->setString("");

    harness.tap(find("gameRunning/game-l.png"));  // the search button
    EXPECT_EQ(alertText(panel), "输入为空");
    testsupport::ClientHarness::alertsOn(panel).back()->ondropButtonSure(nullptr);
    // 17 letters are typed, and the request carries the first 15.
    testsupport::ClientHarness::type(panel->field(), "abcdefghijklmnopq");
    harness.tap(find("gameRunning/game-l.png"));  // the search button
    auto search = sent<Req_S_SEARCH_FRIEND_INFO>(824);
    ASSERT_TRUE(search.has_value());
    EXPECT_EQ(search->user_account(), "abcdefghijklmno");

    Ans_S_SEARCH_FRIEND_INFO found;
    // The result code stays 1 through all three search answers. The user id decides: 0 means there
    // is no such account, anything else shows the person found.
    found.set_resultcode(1);
    found.set_friend_userid(0);
    ASSERT_TRUE(answer(824, found));
    EXPECT_EQ(alertText(panel), "该帐号不存在，请重新输入");
    testsupport::ClientHarness::alertsOn(panel).back()->ondropButtonSure(nullptr);
    EXPECT_EQ(panel->field()->getString(), "");

    // The player's own account is found and shown like any other. The refusal comes at the add
    // button, before a frame is sent, and the panel stays open.
    found.set_friend_userid(kUserId);
    found.set_friend_name("自己");
    found.set_friend_imageid("1");
    ASSERT_TRUE(answer(824, found));
    ASSERT_NE(find("自己"), nullptr);
    harness.tap(find("加为好友"));
    EXPECT_EQ(alertText(panel), "不能添加自己为好友");
    testsupport::ClientHarness::alertsOn(panel).back()->ondropButtonSure(nullptr);
    harness.advanceFrames(2);
    EXPECT_TRUE(server.framesWithSub(825).empty());
    EXPECT_NE(page->getChildByTag(NetAddFriend::kSearchPanelTag), nullptr);

    found.set_friend_userid(2000);
    found.set_friend_name("新朋友");
    ASSERT_TRUE(answer(824, found));
    harness.tap(find("加为好友"));
    auto add = sent<Req_S_SERVER_ADD_FRIEND>(825);
    ASSERT_TRUE(add.has_value());
    EXPECT_EQ(add->user_id(), static_cast<std::uint32_t>(kUserId));
    EXPECT_EQ(add->friend_id(), 2000u);
    // Sending the request closes the panel one frame later, without waiting for the answer. That
    // is why the alerts for 825 are looked for on the page from here on.
    harness.advanceFrames(1);
    EXPECT_EQ(page->getChildByTag(NetAddFriend::kSearchPanelTag), nullptr);

    const struct {
        std::uint32_t code;
        const char* text;
    } refusals[] = {{1, "添加好友失败"}, {2, "添加好友失败,对方好友已满"}, {3, "添加好友失败,您的好友已满"}, {4, "对方已经是你的好友"}};
    Ans_S_SERVER_ADD_FRIEND added;
    for (const auto& r : refusals) {
        added.set_resultcode(r.code);
        ASSERT_TRUE(answer(825, added));
        EXPECT_EQ(alertText(page), r.text) << r.code;
        testsupport::ClientHarness::alertsOn(page).back()->ondropButtonSure(nullptr);
    }

    // The slot starts at 0 so that the change to 1 can be seen when the tenth friend arrives.
    record().system_task_done[NetAddFriend::kFriendTaskSlot] = 0;
    added.set_resultcode(0);
    added.set_friend_imageid("0");
    for (int i = 0; i < 2; ++i) {
        added.set_friend_userid(static_cast<std::uint32_t>(3000 + i));
        added.set_friend_name("第" + std::to_string(9 + i));
        ASSERT_TRUE(answer(825, added));
        // The ninth friend leaves the task; the tenth sets it.
        EXPECT_EQ(record().system_task_done[NetAddFriend::kFriendTaskSlot], i == 0 ? 0u : 1u);
    }
    EXPECT_EQ(page->rowContainer()->getChildren().size(), 10u);
    // A slot already at 2 must not fall back to 1 when a further friend is added.
    record().system_task_done[NetAddFriend::kFriendTaskSlot] = 2;
    added.set_friend_userid(3002);
    ASSERT_TRUE(answer(825, added));
    EXPECT_EQ(record().system_task_done[NetAddFriend::kFriendTaskSlot], 2u);
    // An answer with an empty image id adds nobody: the count stays at 8 + 2 + 1 = 11.
    added.set_friend_imageid("");
    ASSERT_TRUE(answer(825, added));
    EXPECT_EQ(NetAddFriend::storedFriendList().friendnum(), 11u);
}

// The scene flag is 0 on the friends page and has to be 1 again once the lobby is back.
TEST_F(Friends, BackLeadsToTheLobbyWithFlagOne) {
    ASSERT_NE(openFriends(friends(1)), nullptr);
    harness.pressBack();
    harness.advanceFrames(2);
    EXPECT_NE(lobby(), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
}

TEST_F(Friends, CustomerServiceChatFromThePanelAndBack) {
    // Sets the flag to the lobby's value first, so that the 0 read after the tap must come from
    // opening the service page.
    GlobalRadio::set_scene_flag(1);
    ASSERT_TRUE(tap("radio/srxz.png"));
    harness.advanceFrames(2);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    ASSERT_TRUE(tap("联系客服"));
    harness.advanceFrames(2);
    NetLeaveInfo* chat = sceneLayerOf<NetLeaveInfo>();
    ASSERT_NE(chat, nullptr) << harness.dump();
    // The service is addressed like a friend, with a fixed id. Its chat opens with one row, the
    // greeting, and has no button to delete the friend.
    EXPECT_EQ(NetLeaveInfo::friendId, MessageTable::kServiceId);
    EXPECT_EQ(chat->rows().size(), 1u);
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_NE(find("亲爱的玩家，Kelvaro欢迎您。你可以在下面输入任何您想说的话并发送给我们，我们会尽早回复及处理。谢谢您的支持。"), nullptr);
    EXPECT_EQ(find("删除好友"), nullptr);
    // Back from this chat leads to the service page, not to the friend list as with a friend. The
    // feedback form opened next returns there too, and the flag turns to 1 only in the lobby.
    chat->onBackMenu();
    harness.advanceFrames(2);
    EXPECT_NE(find("客服中心"), nullptr);

    ASSERT_TRUE(tap("意见反馈"));
    harness.advanceFrames(2);
    ASSERT_NE(sceneLayerOf<GameHelpScene>(), nullptr) << harness.dump();
    sceneLayerOf<GameHelpScene>()->onBackMenu();
    harness.advanceFrames(2);
    EXPECT_NE(find("客服中心"), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    harness.pressBack();
    harness.advanceFrames(2);
    EXPECT_NE(lobby(), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
}

class FriendsPicture : public Friends {
protected:
    // As a member the clock is constructed before SetUp() and lives until after TearDown(), so it
    // covers the whole test.
    testsupport::PictureClock clock;
};

TEST_F(FriendsPicture, TheListOfThreeFriends) {
    ASSERT_NE(openFriends(friends(3)), nullptr);
    harness.advanceSeconds(1);
    EXPECT_GE(testsupport::screenPicture("friends"), 4u);
    EXPECT_TRUE(testsupport::layoutIsClean());
}

}  // namespace

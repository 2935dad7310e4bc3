/*
 * Checks how a player-info message becomes a seat record at the game table, and how the table is
 * cleared. Each test builds its messages with info and passes them to Global::initPlayer, which
 * files the record in the players list of the gameData singleton. It also sets ownPlayer when the
 * record is newly filed and its user id equals the local id held by NetDataManagement, so SetUp
 * stores that id before a test body runs. Refusals are read from the returned pointer, the
 * unchanged record and the log.
 */
#include "support/CoreFixture.h"

#include "widgets/Global.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

namespace {

class InitPlayerTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        NetDataManagement::shareDateMange()->selfUserId = kSelf;
    }

    static S_PDK_USER_INFO info(int userId, int seat, const std::string& name = "player") {
        S_PDK_USER_INFO message;
        message.set_user_id(userId);
        message.set_view_id(static_cast<unsigned>(seat));
        message.set_user_name(name);
        return message;
    }
    static std::size_t seated() { return gameData::sharedGameData()->players->count(); }

    static constexpr int kSelf = 5001;
};

TEST_F(InitPlayerTest, CopiesTheMessageAndFilesTheRecord) {
    S_PDK_USER_INFO message = info(77, 2, "小明");
    message.set_image_id("img9");
    message.set_sex(1);
    message.set_coins(-20);
    message.set_goldingot(300);
    message.set_score(12);
    message.set_phone_vouchers(4);
    message.set_win(8);
    message.set_fail(3);
    message.set_table_id(41);
    message.set_room_id(ROOM_SENIOR);
    message.set_pokernum(16);
    // The value 2 shows that non-zero, not just 1, becomes true in the record.
    message.set_istrusteeship(2);
    message.set_isoffline(0);
    message.set_state(p_s_play);
    message.set_position_id(6);
    message.set_is_vip(1);
    message.set_vip_level(3);
    message.set_age(25);
    message.set_addr("addr");
    message.set_tel("tel");
    message.set_note("note");
    for (int i = 0; i < 12; ++i) message.add_giftnum(static_cast<unsigned>(i + 1));

    playerInfo* player = Global::initPlayer(message);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(seated(), 1u);
    // The returned pointer is the filed record itself, not a copy, so a change made through it
    // changes the table.
    EXPECT_EQ(gameData::sharedGameData()->players->objectAtIndex(0), player);
    EXPECT_EQ(player->user_id, 77);
    EXPECT_EQ(player->nickname, "小明");
    EXPECT_EQ(player->image_id, "img9");
    EXPECT_EQ(player->sex, 1);
    EXPECT_EQ(player->coins, -20);
    EXPECT_EQ(player->ingots, 300);
    EXPECT_EQ(player->score, 12);
    EXPECT_EQ(player->phone_vouchers, 4u);
    EXPECT_EQ(player->win, 8);
    EXPECT_EQ(player->fail, 3);
    EXPECT_EQ(player->table_id, 41);
    EXPECT_EQ(player->room_id, ROOM_SENIOR);
    EXPECT_EQ(player->view_id, 2);
    EXPECT_EQ(player->pokerNum, 16u);
    EXPECT_TRUE(player->isTrusteeship);
    EXPECT_FALSE(player->isOffLine);
    EXPECT_EQ(player->state, p_s_play);
    EXPECT_EQ(player->position_id, 6);
    EXPECT_TRUE(player->is_vip);
    EXPECT_EQ(player->vip_level, 3);
    EXPECT_EQ(player->age, 25);
    EXPECT_EQ(player->addr, "addr");
    EXPECT_EQ(player->tel, "tel");
    EXPECT_EQ(player->note, "note");
    // Nine gift counts of the twelve the message carries.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(player->giftNum[static_cast<std::size_t>(i)], i + 1);
    // pokernum is 16, yet the hand stays empty: the message carries a number of cards, not the
    // cards.
    EXPECT_TRUE(player->hand.empty());
    EXPECT_EQ(player->seatNode, nullptr);
    EXPECT_EQ(gameData::sharedGameData()->ownPlayer, nullptr);  // not the local player

    flushLog();
    const std::string log = readText(writable() + "log.txt");
    EXPECT_NE(log.find("Global::initPlayer info.user_id()= 77\n"), std::string::npos);
    EXPECT_NE(log.find("Global::initPlayer info.view_id()= 2\n"), std::string::npos);
}

TEST_F(InitPlayerTest, OwnPlayerPointsOnlyAtAFiledRecord) {
    playerInfo* other = Global::initPlayer(info(10, 0));
    ASSERT_NE(other, nullptr);
    // The local player's data arrives for a seat that is taken: the data is dropped, and
    // ownPlayer must not point at the dropped record.
    EXPECT_EQ(Global::initPlayer(info(kSelf, 0)), other);
    EXPECT_EQ(gameData::sharedGameData()->ownPlayer, nullptr);
    EXPECT_EQ(other->user_id, 10);

    // Seat 1 is free, so this time the record is filed and ownPlayer follows.
    playerInfo* self = Global::initPlayer(info(kSelf, 1));
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(gameData::sharedGameData()->ownPlayer, self);
    EXPECT_EQ(seated(), 2u);
}

// The state of the seat decides the outcome: a taken seat returns its record untouched, and one
// that already has widgets returns null. User id 0 is turned away even though its seat is free.
TEST_F(InitPlayerTest, SeatReuseAndRefusals) {
    playerInfo* first = Global::initPlayer(info(10, 1, "first"));
    ASSERT_NE(first, nullptr);
    engine::LogCapture console;

    // A seat without widgets: the existing record, unchanged.
    EXPECT_EQ(Global::initPlayer(info(11, 1, "second")), first);
    EXPECT_EQ(first->user_id, 10);
    EXPECT_EQ(first->nickname, "first");

    // A seat whose widgets exist: null, record unchanged.
    engine::RefPtr<engine::Node> seat(engine::Node::create());
    // A non-null seatNode marks a seat whose widgets exist. The RefPtr holds the node for this
    // scope only, so the field is set back to null before the node goes.
    first->seatNode = seat.get();
    EXPECT_EQ(Global::initPlayer(info(12, 1, "third")), nullptr);
    EXPECT_EQ(first->nickname, "first");
    EXPECT_EQ(seated(), 1u);
    first->seatNode = nullptr;

    // User id 0 is refused.
    EXPECT_EQ(Global::initPlayer(info(0, 2)), nullptr);
    EXPECT_EQ(seated(), 1u);
    flushLog();
    const std::string log = readText(writable() + "log.txt");
    EXPECT_NE(log.find("playerUserID is zero"), std::string::npos);
    // The id logged is that of the refused player, 11, not that of player 10, who keeps the seat.
    EXPECT_NE(log.find("Global::initPlayer error player->userid= 11"), std::string::npos);
}

TEST_F(InitPlayerTest, EmptyNicknameGetsTheDefault) {
    playerInfo* player = Global::initPlayer(info(12, 0, ""));
    ASSERT_NE(player, nullptr);
    // The default is a fixed prefix followed by the user id, here 12.
    EXPECT_EQ(player->nickname, "跑得快12");
}

TEST_F(InitPlayerTest, AFourthPlayerIsReportedAndStillFiled) {
    // Ids 100 to 102 fill seats 0 to 2. One more player brings a console message and nothing else:
    // the record is returned and counted.
    for (int seat = 0; seat < 3; ++seat) ASSERT_NE(Global::initPlayer(info(100 + seat, seat)), nullptr);
    engine::LogCapture console;
    EXPECT_NE(Global::initPlayer(info(200, 3)), nullptr);
    EXPECT_EQ(seated(), 4u);
    EXPECT_TRUE(console.contains("initPlayer The number of users is greater than 3."));
}

TEST_F(InitPlayerTest, EndClearsTheTableAndTheSeatImages) {
    gameData* game = gameData::sharedGameData();
    game->ownPlayer = Global::initPlayer(info(kSelf, 0));
    game->deck.emplace_back(1, 5);
    game->cardList.emplace_back(2, 6);
    game->gameState = 5;
    // Length and first byte are both made non-zero, so the zeros after end show that each was
    // cleared.
    NetDataManagement::shareDateMange()->seatHeadImage[1].length = 10;
    NetDataManagement::shareDateMange()->seatHeadImage[1].bytes[0] = 0xFF;

    gameData::end();
    EXPECT_EQ(NetDataManagement::shareDateMange()->seatHeadImage[1].length, 0);
    EXPECT_EQ(NetDataManagement::shareDateMange()->seatHeadImage[1].bytes[0], 0);
    // The singleton is fetched again after end, and the old game pointer is not used past that
    // point. The fresh state has no players but does have its writable path.
    gameData* fresh = gameData::sharedGameData();
    EXPECT_EQ(fresh->players->count(), 0u);
    EXPECT_EQ(fresh->ownPlayer, nullptr);
    EXPECT_TRUE(fresh->deck.empty());
    EXPECT_EQ(fresh->gameState, 0);
    EXPECT_EQ(fresh->writablePath, writable());
}

}  // namespace

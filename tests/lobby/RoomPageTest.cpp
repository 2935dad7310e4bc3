/*
 * Opens the room page from the lobby as a player would and checks its slide-in, its tiles with
 * their online counts, and the ways out of it: into a room, to a purchase offer or back to the
 * lobby. A test server answers the requests, so checks on what it received may have to wait for
 * it. The page exists only after the transition has run, so tests open it through the fixture's
 * helpers.
 */
#include "LobbyFixture.h"

#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Transition.h"
#include "lobby/MainFaceNormal.h"
#include "shop/QuickBuyLayer.h"
#include "table/Loading.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

namespace {

class RoomPage : public LobbyFixture {
protected:
    MainFaceNormal* openPage() {
        // The login tips lie over the lobby and would be in the way of the tap. Back is pressed
        // only when they are there, so that it does not reach the lobby itself.
        if (lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        harness.advanceFrames(1);
        if (!tap("mainfaceNew/hlc.png")) return nullptr;
        harness.advanceFrames(1);
        // Checked while the slide is still running; the 0.6 seconds below let it finish so that
        // the page becomes the layer of the running scene. It is an EXPECT because ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_NE(dynamic_cast<engine::TransitionMoveInR*>(engine::Director::getInstance()->getRunningScene()), nullptr);
        harness.advanceSeconds(0.6);
        return sceneLayerOf<MainFaceNormal>();
    }

    MainFaceNormal* openPageFromNewLobby() {
        rebuildLobby();
        return openPage();
    }

    // The texts of the online labels on a tile's two images.
    static std::vector<std::string> onlineTexts(MainFaceNormal* page, int room) {
        std::vector<std::string> texts;
        engine::Node* tile = page->getChildByTag(MainFaceNormal::kTilesMenuTag)->getChildByTag(room);
        // Both images of the tile carry their own label, so an update must reach both or the
        // number would differ between them. Children without the label are skipped.
        for (engine::Node* image : tile->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(image->getChildByTag(MainFaceNormal::kOnlineLabelTag))) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }
};

TEST_F(RoomPage, SlidesInWithTheRoomsTheirCountsAndAsksForCounts) {
    MainFaceNormal* page = openPage();
    ASSERT_NE(page, nullptr) << harness.dump();
    EXPECT_EQ(page->getTag(), MainFaceNormal::kTag);
    EXPECT_EQ(GlobalRadio::sceneFlag(), -2);
    for (const char* text : {"2000金币准入", "底注:30", "4000金币准入", "底注:50"}) EXPECT_NE(find(text), nullptr) << text;
    EXPECT_EQ(onlineTexts(page, 2), (std::vector<std::string>{"40人", "40人"}));
    const std::size_t asked = server.framesWithSub(29).size();
    harness.advanceSeconds(20.5);
    // At least two more requests within 20.5 seconds show that the page keeps asking. The server
    // receives them on its own time, hence the wait.
    EXPECT_TRUE(testsupport::eventually([&] { return server.framesWithSub(29).size() >= asked + 2; }));

    Ans_GAME_ONLINE counts;
    OnlineInfo* room = counts.add_online_info();
    room->set_ilevel(2);
    room->set_icount(77);
    ASSERT_TRUE(answer(29, counts));
    EXPECT_EQ(onlineTexts(page, 2), (std::vector<std::string>{"77人", "77人"}));
    // Room 0 is not in the answer and shows zero.
    EXPECT_EQ(onlineTexts(page, 0), (std::vector<std::string>{"0人", "0人"}));
}

TEST_F(RoomPage, TilesEnterTipOrOffer) {
    // 2500 lies in room 2's range of 2000 to 2999: above room 1's maximum of 1999 and 500 short of
    // room 3.
    record().coin = 2500;
    MainFaceNormal* page = openPage();
    ASSERT_NE(page, nullptr);
    // Too rich for room 1: the tip; its sure seats in room 2.
    ASSERT_TRUE(tap("1000金币准入"));
    ASSERT_NE(page->getChildByTag(8), nullptr);
    EXPECT_EQ(alertText(page), "逆袭成功，去中级场Happy吧！");
    ASSERT_TRUE(tap("确定"));
    harness.advanceFrames(2);
    ASSERT_NE(sceneLayerOf<Loading>(), nullptr);
    const auto seat = sitDown();
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->room_id(), ROOM_MIDDLE);

    page = openPageFromNewLobby();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tap("3000金币准入"));  // short: the quick-buy popup with its lead text
    auto* popup = dynamic_cast<QuickBuyLayer*>(page->getChildByTag(MainFaceNew::kQuickBuyTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Util::a2u(popup->content()), "您的金币不足以进入该房间，");
    ASSERT_TRUE(tap("gameOver/close.png"));  // the popup's offer is modal; its close button closes the popup
    harness.advanceFrames(1);

    ASSERT_TRUE(tap("mainSub/bsc_26.png"));  // back
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
    harness.advanceSeconds(0.6);
    EXPECT_NE(lobby(), nullptr);
}

}  // namespace

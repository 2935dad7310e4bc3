/*
 * Builds the player card, the wedding overlay and the offline message page directly and puts each
 * on a bare scene, with no lobby or server answer leading to it. The tests then call the pages'
 * own handlers or tap them, and read the result from the node tree, the log, calls to the host or
 * the pages' fields. Card and overlay take themselves off the stage, so the tests hold their own
 * references to them.
 */
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "model/FixedRecords.h"
#include "model/MsgBuffer.h"
#include "net/TreatyAnalysis.h"
#include "social/MarryAnimation.h"
#include "social/NetOfflineNews.h"
#include "social/UserInfoUI.h"
#include "support/ClientHarness.h"
#include "support/NodeSearch.h"
#include "widgets/ALertCustom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class UnwiredPages : public ::testing::Test {
protected:
    engine::Scene* stage() {
        engine::Scene* scene = engine::Scene::create();
        harness.runScene(scene);
        return scene;
    }
    // The offline page on a stage of its own, one frame on.
    NetOfflineNews* offlinePage() {
        // A page that could not be created comes back as null, which the tests check before using
        // it.
        engine::Scene* scene = stage();
        NetOfflineNews* page = NetOfflineNews::create();
        if (page == nullptr) return nullptr;
        scene->addChild(page);
        harness.advanceFrames(1);
        return page;
    }

    // Declared before the harness, so it is already capturing when the harness is built and still
    // there when the harness is torn down.
    engine::LogCapture logs;
    testsupport::ClientHarness harness;
};

TEST_F(UnwiredPages, PlayerCardShowsTheRecordAndLeavesOnATap) {
    const struct {
        int wins, losses;
        const char* rate;
    } rates[] = {{0, 0, "胜率:0%"}, {3, 1, "胜率:75%"}, {1, 2, "胜率:33%"}};
    // No games at all gives 0% instead of a division by zero, and the rate is cut to a whole
    // number: 1 of 3 is 33.3, shown as 33.
    for (const auto& r : rates) EXPECT_EQ(Util::a2u(UserInfoUI::winRateText(r.wins, r.losses)), r.rate);

    engine::Scene* scene = stage();
    playerInfo* player = playerInfo::create();
    player->nickname = "阿强";
    player->coins = 12345;
    player->win = 3;
    player->fail = 1;
    player->image_id = "../../etc/passwd";
    // The reference keeps the card alive after it has removed itself, so that its parent can still
    // be read at the end.
    engine::RefPtr<UserInfoUI> card(UserInfoUI::create(*player));
    ASSERT_NE(card, nullptr);
    scene->addChild(card.get());
    harness.advanceFrames(1);
    const std::vector<std::string> texts = testsupport::labelTextsUnder(card.get());
    for (const char* text : {"昵称:阿强", "金币:12,345", "战绩:3胜　/1负　", "胜率:75%"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_FALSE(logs.contains("passwd")) << "an unchecked id reached the file system";

    harness.tap(harness.findByText("userinfo_bg.png"));
    harness.advanceFrames(1);
    EXPECT_EQ(card->getParent(), nullptr);
}

TEST_F(UnwiredPages, WeddingOverlayBurstsSharesAndLeaves) {
    engine::Scene* scene = stage();
    engine::RefPtr<MarryAnimation> overlay(MarryAnimation::create());
    scene->addChild(overlay.get());
    engine::Node* node = engine::Node::create();
    overlay->addChild(node);
    // Called directly with a plain node, which receives the particles; the burst is the first of
    // the two children.
    overlay->shakeCallBack(node);
    ASSERT_EQ(node->getChildren().size(), 2u);
    auto* burst = dynamic_cast<engine::ParticleSystem*>(node->getChildren().front());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getPosition(), engine::Vec2(300, 350));
    EXPECT_FLOAT_EQ(burst->parameters().life, 5);
    EXPECT_FLOAT_EQ(burst->parameters().endSpin, 300);

    // The name is stored in the form u2a produces, while the text handed to the host is compared
    // as UTF-8.
    MarryAnimation::otherName = Util::u2a("小美");
    overlay->shareMarryToFriend(nullptr);
    const auto shares = harness.host().callsTo("startShareActivityNew");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(std::get<std::string>(shares[0].args.at(0)),
              "亲爱的童鞋们，我和小美在Kelvaro中喜结良缘了，快来祝福我们吧，记得带红包哦！");
    EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);
    // The share sets this flag in a shared object, so it is cleared here and does not reach later
    // code.
    gameData::sharedGameData()->isInTwoPage = false;

    // Left alone, the overlay goes away by itself within this time.
    harness.advanceSeconds(8.1);
    EXPECT_EQ(overlay->getParent(), nullptr);

    engine::RefPtr<MarryAnimation> second(MarryAnimation::create());
    scene->addChild(second.get());
    harness.advanceFrames(1);
    // A tap near the corner is enough to close the overlay, well before its time is up.
    harness.tapAt(engine::Vec2(10, 10));
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(UnwiredPages, OfflinePageKeepsRepliesAcrossFoldsAndPreparesThemCut) {
    NetOfflineNews* page = offlinePage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->field(0), nullptr);
    EXPECT_EQ(page->field(1), nullptr);

    testsupport::ClientHarness::type(page->field(0), "好的");
    // Folding destroys the input field, so the typed text survives only in replyTexts and is put
    // back when the entry opens. The arrow picture changes with the fold, sj1 when open and sj2
    // when folded, so it is looked up anew each time.
    page->toggleEntry(harness.findByText("help/sj1.png")->getParent());
    EXPECT_EQ(page->field(0), nullptr);
    EXPECT_EQ(page->replyTexts[0], "好的");
    page->toggleEntry(harness.findByText("help/sj2.png")->getParent());
    ASSERT_NE(page->field(0), nullptr);
    EXPECT_EQ(page->field(0)->getString(), "好的");

    // The button hangs three levels above the field, so it has to be reached through the field's
    // parents.
    engine::Node* replyButton = page->field(0)->getParent()->getParent()->getParent()->getChildByTag(NetOfflineNews::kReplyTagBase);
    ASSERT_NE(replyButton, nullptr);
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "回";
    page->field(0)->setString(forty);
    page->reply(replyButton, 0);
    // The limit of 62 applies to the bytes of the converted text, not to its characters; 40
    // characters are more than enough to pass it.
    EXPECT_EQ(page->preparedReply, Util::u2a(forty).substr(0, 62));
    EXPECT_EQ(page->field(0)->getString(), "");

    // Emptied so that a value left by the first reply cannot hide one made by the second. The
    // first reply also cleared the field, so this one has nothing to send and brings up an alert
    // instead.
    page->preparedReply.clear();
    page->reply(replyButton, 0);
    EXPECT_TRUE(page->preparedReply.empty());
    EXPECT_NE(testsupport::childOfType<ALertCustom>(page), nullptr);
}

TEST_F(UnwiredPages, OfflinePageDecodesAnOfflineMessageAndDropsIt) {
    NetOfflineNews* page = offlinePage();
    ASSERT_NE(page, nullptr);
    // The layout's item answers a tap with nothing.
    engine::Node* bar = page->getChildren().front()->getChildByTag(NetOfflineNews::kLayoutBarTag);
    engine::Node* menu = bar ? bar->getChildByTag(NetOfflineNews::kLayoutMenuTag) : nullptr;
    // A missing bar or menu ends in a null item here, and the assertion below stops the test.
    auto* item = dynamic_cast<engine::MenuItem*>(menu ? menu->getChildByTag(NetOfflineNews::kLayoutItemTag) : nullptr);
    ASSERT_NE(item, nullptr);
    item->activate();
    harness.advanceFrames(1);
    EXPECT_EQ(harness.director().getRunningScene(), page->getParent());

    S_ZJH_SERVER_USER_MSG offline;
    MsgBuffer whole;
    ASSERT_EQ(offline >> whole, 0);
    ASSERT_EQ(whole.m_len, 112);
    whole.m_pos = 0;  // the record at the cursor
    // Copied after the cursor was set back, so the cut buffer also starts at the record. With 60
    // of its 112 bytes it must be reported as short.
    MsgBuffer cut = whole;
    cut.m_len = 60;
    S_ZJH_CLIENT_USER_MSG reply;
    MsgBuffer other;
    ASSERT_EQ(reply >> other, 0);
    other.m_pos = 0;
    other.m_len = 20;  // not an offline message: its body is never read
    const struct {
        MsgBuffer* frame;
        bool reportedShort;
    } frames[] = {{&whole, false}, {&cut, true}, {&other, false}};
    for (const auto& f : frames) {
        // Cleared for each frame, or the report for the cut one would still be found when the next
        // is checked.
        logs.clear();
        const int cursor = f.frame->m_pos;
        MsgBufferNotice notice(*f.frame);
        page->handleMessageLogin(&notice);
        EXPECT_EQ(logs.contains("short offline message"), f.reportedShort) << f.frame->m_len;
        // The handler leaves the cursor where it was, so whoever reads the buffer next finds the
        // same record.
        EXPECT_EQ(f.frame->m_pos, cursor);
    }
    // The decoded message does not show up in the reply slot, which still holds a single blank.
    EXPECT_EQ(page->replyTexts[0], " ");
}

}  // namespace

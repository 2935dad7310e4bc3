// The page header: title bar, back button and the two tab rows.
#include "widgets/NetPublic.h"
#include "core/Util.h"
#include "support/SceneTest.h"

#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

// Writes the three kinds of callback into one list, so a test can compare kind, index, order and
// number of calls at once.
struct RecordingPage : NetPublicDelegate {
    void onBackMenu() override { events.push_back("back"); }
    void choseHeadMenu(int index) override { events.push_back("head " + std::to_string(index)); }
    void choseSubHeadMenu(int index) override { events.push_back("sub " + std::to_string(index)); }
    std::vector<std::string> events;
};

// Appends to the list the header already owns. The texts go through u2a first because the header
// takes its titles in that encoding, while the tests search the screen with the UTF-8 text.
void addTitles(engine::Array* titles, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) titles->addObject(engine::String::create(Util::u2a(text)));
}

// The picture a tab item shows, by its file name.
std::string tabPicture(engine::Node* item) {
    // The item must be a MenuItemSprite, as this cast is not checked. An item without a sprite or
    // texture yields an empty name, which then fails the comparison instead of crashing.
    auto* sprite = dynamic_cast<engine::Sprite*>(static_cast<engine::MenuItemSprite*>(item)->getNormalImage());
    return sprite && sprite->getTexture() ? sprite->getTexture()->getFileName() : std::string();
}

class NetPublicTest : public testsupport::SceneTest {
protected:
    void buildScene() override {
        header = NetPublic::create();
        ASSERT_NE(header, nullptr);
        scene->addChild(header);
    }

    engine::Node* bar() const { return header->getChildByTag(NetPublic::kBarTag); }
    // The menu of the head row: the only child of the tab container on the bar.
    engine::Menu* headMenu() const {
        // Searches again on each call, because a tap can replace the row and leave an older menu
        // pointer stale. Color layers without children are passed over.
        for (engine::Node* child : bar()->getChildren()) {
            if (dynamic_cast<engine::LayerColor*>(child) && !child->getChildren().empty())
                return dynamic_cast<engine::Menu*>(child->getChildren().front());
        }
        return nullptr;
    }
    engine::Node* backItem() const {
        for (engine::Node* child : bar()->getChildren()) {
            auto* menu = dynamic_cast<engine::Menu*>(child);
            // The back button's menu is recognised by having exactly one item. The tab menu cannot
            // be mistaken for it, since it hangs one level deeper, in the container.
            if (menu && menu->getChildrenCount() == 1) return menu->getChildren().front();
        }
        return nullptr;
    }

    NetPublic* header = nullptr;
    RecordingPage page;
};

TEST_F(NetPublicTest, BarSitsAtTheTopWithTheTitleAndTheBackButtonWorksWithoutTabs) {
    header->setHeadTile(Util::u2a("客服中心"));
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->getZOrder(), NetPublic::kBarZOrder);
    // The bar is placed by its centre: 83 high, it sits 41.5 below the top edge at y = 438.5, in
    // the middle of the 800 wide stage.
    EXPECT_EQ(bar()->getPosition(), engine::Vec2(400, 480 - 83 * 0.5f));
    auto* title = dynamic_cast<engine::LabelTTF*>(harness.findByText("客服中心"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getFontName(), "Helvetica-Bold");
    EXPECT_EQ(title->getFontSize(), 25);

    // The first tap comes before a delegate is set, so the header has to cope with having none.
    ASSERT_TRUE(harness.tap(backItem()));
    EXPECT_TRUE(page.events.empty()) << "no delegate: nothing happens";
    header->setDelegate(&page);
    ASSERT_TRUE(harness.tap(backItem()));
    EXPECT_EQ(page.events, std::vector<std::string>{"back"});
}

TEST_F(NetPublicTest, HeadRowShowsTheChosenTabAndReportsEveryTap) {
    header->setDelegate(&page);
    // The lists must be filled before the row is built, because the items are made from them
    // during that call.
    addTitles(header->headTitles.get(), {"每日任务", "系统任务", "成就"});
    // The star makes the chosen wording differ from the plain one, so the text on screen tells
    // which list a tab was drawn from.
    addTitles(header->headSelectedTitles.get(), {"每日任务*", "系统任务*", "成就*"});
    // The first argument is the index of the tab that starts as chosen, here the first.
    header->SetHeadTableSprite(0, "rankAndTask/hbg.png", "rankAndTask/nbg.png", engine::Vec2(510, 44),
                               engine::Size(600, 83));
    engine::Menu* menu = headMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTouchPriority(), NetPublic::kTabTouchPriority);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(510, 44));
    ASSERT_EQ(menu->getChildrenCount(), 3u);
    const auto& items = menu->getChildren();
    // Measured from tab to tab, the distance is the 140 wide picture plus the gap, 145 in total.
    EXPECT_FLOAT_EQ(items[1]->getPositionX() - items[0]->getPositionX(), 140 + 5) << "5 points apart";
    EXPECT_EQ(tabPicture(items[0]), "rankAndTask/hbg.png");
    EXPECT_EQ(tabPicture(items[1]), "rankAndTask/nbg.png");
    EXPECT_NE(harness.findByText("每日任务*"), nullptr);
    EXPECT_NE(harness.findByText("系统任务"), nullptr);
    EXPECT_EQ(harness.findByText("系统任务*"), nullptr);

    ASSERT_TRUE(harness.tap(menu->getChildByTag(1)));
    // Tapping the tab that is already chosen is reported again, so a page may receive the same
    // index twice in a row. The menu is fetched anew for this second tap.
    ASSERT_TRUE(harness.tap(headMenu()->getChildByTag(1)));
    EXPECT_EQ(page.events, (std::vector<std::string>{"head 1", "head 1"}));
    menu = headMenu();
    EXPECT_EQ(tabPicture(menu->getChildByTag(0)), "rankAndTask/nbg.png");
    EXPECT_EQ(tabPicture(menu->getChildByTag(1)), "rankAndTask/hbg.png");
    EXPECT_NE(harness.findByText("系统任务*"), nullptr);
    EXPECT_EQ(harness.findByText("每日任务*"), nullptr);
}

TEST_F(NetPublicTest, EmptyTitleListsGiveAnEmptyRow) {
    header->SetHeadTableSprite(0, "rankAndTask/hbg.png", "rankAndTask/nbg.png", engine::Vec2(510, 44),
                               engine::Size(600, 83));
    // The menu itself is still created, so code that looks for the row finds one with no items.
    ASSERT_NE(headMenu(), nullptr);
    EXPECT_EQ(headMenu()->getChildrenCount(), 0u);
}

TEST_F(NetPublicTest, SecondRowLivesOnTheStripAndReportsToTheSubOperation) {
    header->setDelegate(&page);
    // Calling this before the strip exists has to be harmless. The later check for exactly one
    // child on the strip also shows that nothing was left over from this call.
    header->setHeadSubViewOne(0, "rankAndTask/hbg.png", "rankAndTask/nbg.png", engine::Vec2(150, 25),
                              engine::Size(200, 60));  // no strip yet: nothing to build on
    addTitles(header->subTitles.get(), {"今日榜", "总榜"});
    // Both lists hold the same words here, so only the picture can tell which tab is chosen.
    addTitles(header->subSelectedTitles.get(), {"今日榜", "总榜"});
    header->setIsSubHeadOne(true, 60);
    // Looks only at the header's direct children. The head row's container is a color layer too,
    // but it belongs to the bar and is not met here.
    engine::LayerColor* strip = nullptr;
    for (engine::Node* child : header->getChildren())
        if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) strip = layer;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getZOrder(), NetPublic::kStripZOrder);
    EXPECT_EQ(strip->getContentSize(), engine::Size(800, 60));
    // The strip starts below the bar and reaches 8 points up under it: 480 - 83 - 60 + 8 = 345.
    EXPECT_EQ(strip->getPosition(), engine::Vec2(0, 480 - 83 - 60 + 8));
    EXPECT_EQ(strip->getColor(), engine::Color3B(11, 61, 130));

    header->setHeadSubViewOne(0, "rankAndTask/hbg.png", "rankAndTask/nbg.png", engine::Vec2(150, 25),
                              engine::Size(200, 60));
    ASSERT_EQ(strip->getChildrenCount(), 1u);
    auto* menu = dynamic_cast<engine::Menu*>(strip->getChildren().front());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    // Tabs of the second row are drawn at 0.8 of their size, unlike the distance check of the head
    // row, which uses the full picture width.
    EXPECT_FLOAT_EQ(menu->getChildByTag(1)->getScale(), 0.8f);
    ASSERT_TRUE(harness.tap(menu->getChildByTag(1)));
    EXPECT_EQ(page.events, std::vector<std::string>{"sub 1"});
    // The menu is read from the strip again, because the tap may have rebuilt the row.
    menu = dynamic_cast<engine::Menu*>(strip->getChildren().front());
    EXPECT_EQ(tabPicture(menu->getChildByTag(1)), "rankAndTask/hbg.png");
}

}  // namespace

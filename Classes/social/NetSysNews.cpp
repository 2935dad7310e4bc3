/*
 * Builds the two-tab message page from one server answer. The answer is kept in a function-local
 * static, so createScene must store it before it creates the layer, because init reads it from
 * there. Init passes the messages through the local table, takes back what the table returns,
 * reverses it and draws one scroll list for each tab. Both lists stay children of the layer from
 * then on, and a tab change only moves them and switches their touch.
 */
#include "social/NetSysNews.h"

#include "core/Util.h"
#include "core/databaseoperate.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "social/MessageTable.h"
#include "widgets/NetPublic.h"
#include "ted.pb.h"

#include <algorithm>
#include <new>

namespace {

constexpr float kHiddenX = -800;

Ans_S_PDK_SYSTEM_LEAVE_MSG& newsAnswer() {
    static Ans_S_PDK_SYSTEM_LEAVE_MSG answer;
    return answer;
}

// Stores the messages under the account, then reads back what the table holds for it.
template <class List>
void storeAndRead(int account, const List& messages, const List& dates, std::vector<std::string>& texts,
                  std::vector<std::string>& days) {
    // The answer may carry fewer dates than messages; a message without one is stored with an
    // empty date.
    for (int i = 0; i < messages.size(); ++i) {
        MessageTable::storeReceived(account, messages.Get(i), i < dates.size() ? dates.Get(i) : std::string());
    }
    databaseoperate::getDatabaseRecordSystemLin(MessageTable::kTable, "useid", "myinfo", "content", account, "date", days,
                                                texts);
}

}  // namespace

NetSysNews* NetSysNews::create() {
    auto* layer = new (std::nothrow) NetSysNews();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* NetSysNews::createScene(const Ans_S_PDK_SYSTEM_LEAVE_MSG& answer) {
    // The copy has to come first: create() runs init, which takes its messages from newsAnswer().
    newsAnswer() = answer;
    engine::Scene* scene = engine::Scene::create();
    if (NetSysNews* layer = create()) scene->addChild(layer);
    return scene;
}

const Ans_S_PDK_SYSTEM_LEAVE_MSG& NetSysNews::storedNewsAnswer() { return newsAnswer(); }

bool NetSysNews::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), window.width, window.height));
    NetPublic* header = NetPublic::create();
    if (header == nullptr) return false;
    header->setDelegate(this);
    // The title order fixes the tab numbers: 0 is personal and 1 is system, as list(), texts() and
    // dates() expect.
    for (const char* title : {"个人信息", "系统信息"}) {
        header->headTitles->addObject(engine::String::create(title));
        header->headSelectedTitles->addObject(engine::String::create(title));
    }
    header->SetHeadTableSprite(0, "rankAndTask/hbg.png", "rankAndTask/nbg.png", engine::Vec2(600, 42),
                               engine::Size(300, 83));
    addChild(header, 1, kHeaderTag);

    privateScroll = buildList(0);
    systemScroll = buildList(kHiddenX);
    currentTab = 0;

    const Ans_S_PDK_SYSTEM_LEAVE_MSG& answer = newsAnswer();
    storeAndRead(MessageTable::kServiceId, answer.private_message(), answer.private_date(), privateTexts, privateDates);
    // The greeting is added after the table was read, so it is shown without being stored and
    // cannot pile up from one opening to the next. Being last here, it comes first after the
    // reversal: a, b, greeting turns into greeting, b, a.
    privateTexts.push_back(Util::a2u("亲爱的玩家，Kelvaro欢迎您。"));
    privateDates.push_back("2014-05-20");
    storeAndRead(MessageTable::kSystemId, answer.system_message(), answer.system_date(), systemTexts, systemDates);
    // Texts and dates are reversed together, because drawList pairs them by index.
    for (auto* list : {&privateTexts, &privateDates, &systemTexts, &systemDates}) std::reverse(list->begin(), list->end());

    drawList(privateScroll, privateTexts, privateDates);
    drawList(systemScroll, systemTexts, systemDates);
    showTab();
    return true;
}

engine::ScrollView* NetSysNews::buildList(float x) {
    const engine::Director* director = engine::Director::getInstance();
    const float originY = director->getVisibleOrigin().y;
    const engine::Size window = director->getWinSize();
    engine::ScrollView* scroll =
        engine::ScrollView::create(engine::Size(window.width, window.height - originY - 82), engine::Layer::create());
    scroll->setDirection(engine::ScrollViewDirection::Vertical);
    scroll->setPosition(x, originY);
    addChild(scroll);
    return scroll;
}

// Needs at least as many days as contents, since both are read with the same index.
void NetSysNews::drawList(engine::ScrollView* scroll, const std::vector<std::string>& contents,
                          const std::vector<std::string>& days) {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const float originX = director->getVisibleOrigin().x;
    const float listed = static_cast<float>(contents.size()) * kEntryHeight;
    // A list that fits the view gets a fixed height instead of its own. In a window 480 high the
    // limit is 398, so three entries (300) give 400, while five entries give 500.
    const float height = listed > window.height - 82 ? listed : kMinListHeight;
    engine::Node* container = scroll->getContainer();
    container->setContentSize(engine::Size(window.width, height));
    scroll->setContentSize(container->getContentSize());
    // Lines up the top of the content with the top of the view, so the list opens at its first
    // entry. With a view of 398 and a content height of 500 the offset is -102.
    scroll->setContentOffset(engine::Vec2(0, scroll->getViewSize().height - height));
    for (std::size_t i = 0; i < contents.size(); ++i) {
        engine::Layer* row = engine::Layer::create();
        row->setContentSize(engine::Size(window.width, kEntryHeight));
        // Positions count upwards from the bottom, so the first entry gets the highest place: with
        // five entries in a height of 500, entry 0 sits at 400 and entry 4 at 0.
        row->setPosition(0, height - static_cast<float>(i + 1) * kEntryHeight);
        engine::LabelTTF* text = engine::LabelTTF::create(contents[i] + "\n" + days[i], "Helvetica", 16,
                                                          engine::Size(730, kEntryHeight), engine::TextHAlignment::Left,
                                                          engine::TextVAlignment::Center);
        text->setAnchorPoint(engine::Vec2(0, 0));
        text->setPosition(originX + 10, 0);
        row->addChild(text);
        if (engine::Sprite* line = engine::Sprite::create("mainSub/sc_18.png")) {
            line->setPosition(window.width / 2, 0);
            line->setScaleX(17.5f);
            row->addChild(line);
        }
        container->addChild(row);
    }
}

void NetSysNews::choseHeadMenu(int index) {
    // Another index leaves the tab as it was. The value must stay 0 or 1, because showTab finds
    // the hidden list as 1 - currentTab.
    if (index == 0 || index == 1) currentTab = index;
    showTab();
}

void NetSysNews::showTab() {
    engine::ScrollView* shown = list(currentTab);
    engine::ScrollView* hidden = list(1 - currentTab);
    shown->setPositionX(0);
    shown->setTouchEnabled(true);
    hidden->setPositionX(kHiddenX);
    // The parked list would otherwise still be enabled for touches while the other one is in use.
    hidden->setTouchEnabled(false);
}

void NetSysNews::onBackMenu() {
    GlobalRadio::set_scene_flag(1);
    engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
}

/*
 * Runs the chat panel of the table: quick phrases, typed lines, horn lines and the history of what
 * was said. getInstance builds the one open panel and closePanel takes it down after a send; the
 * history lives apart from it and outlasts it. A tapped phrase, the send button and the text
 * field's end callback all meet in sendbutCallback, which picks the horn or the table line by
 * `currentTab`. Lines from the server enter through chatMessageCallback. Both directions draw with
 * ChatBubbles and record with addChatQueue, which keeps lines only once getChatQueue has made the
 * list.
 */
#include "table/ChatPop.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "lobby/GlobalRadio.h"
#include "model/MsgBuffer.h"
#include "net/BSDSocketTest.h"
#include "net/CNetClientHead.h"
#include "net/CommandTable.h"
#include "net/TwoBodyLine.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "table/ChatBubbles.h"
#include "table/ReceivedChat.h"
#include "widgets/Alert.h"
#include "widgets/CursorTextField.h"
#include "widgets/Global.h"
#include "widgets/PublicLoder.h"
#include "ted.pb.h"

#include <cstdio>
#include <memory>
#include <new>
#include <optional>

namespace {

constexpr int kLayoutTag = 2004;
constexpr int kSendMenu = 10;
// Tags need to differ only among children of one parent: 101 is the send item inside the menu and
// the phrase tab in the layout, 108 the history view on the panel and the horn button in the
// layout.
constexpr int kSendItem = 101;
// The three tab tags must stay consecutive, because updatetab reaches them as kPhraseTab + i.
constexpr int kPhraseTab = 101;
constexpr int kEmotionTab = 102;
constexpr int kHistoryTab = 103;
constexpr int kInputBox = 104;
constexpr int kPhraseView = 105;
constexpr int kHistoryView = 108;
constexpr int kHornButton = 108;
constexpr int kHornBadge = 109;
constexpr int kHornCount = 110;
constexpr int kCloseSprite = 111;
constexpr int kTabMarker = 220;
constexpr int kTableTag = 1001;
constexpr int kHornTab = 3;
constexpr int kFaceTexts = 92;  // "/表情0" ... "/表情91"
constexpr float kHistoryRow = 63;
// The close button's square in the top right corner, and the history's left margin.
constexpr float kCloseRoom = 50;
constexpr float kHistoryMargin = 20;
constexpr const char* kIllegal = "您输入的内容包含非法字符，请重新输入！";

// Carries the reference that create takes with retain; releasePanel gives it back.
ChatPop* chatPopInstance = nullptr;
std::unique_ptr<std::deque<chatinfo>> chatRecord;

NetDataManagement* store() { return NetDataManagement::shareDateMange(); }

// The own nickname, UTF-8 as the login record holds it.
std::string ownName() {
    const _LOGININ_INFO& record = ownLoginInfo();
    // strnlen stops at the end of the field, so a name that fills it without a terminator is not
    // read past.
    return std::string(record.user_name, strnlen(record.user_name, sizeof record.user_name));
}

void alertOnScene(const char* text, bool closeImage) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    Alert* alert = Alert::create();
    if (!scene || !alert) return;
    alert->setContent(text);
    alert->setSureTile("确定");
    if (closeImage) alert->setCloseItemPath("gameOver/close.png", "gameOver/close.png");
    alert->bulidTheAlert();
    // The alert hangs on the scene and not on the panel, so it stays up when the sender closes the
    // panel right after.
    scene->addChild(alert, Alert::kZOrder);
}

// Returns null when no player sits at that view; ChatBubbles::draw accepts that and draws nothing.
playerInfo* seatOf(int view) {
    for (engine::Ref* object : *gameData::sharedGameData()->players) {
        auto* player = static_cast<playerInfo*>(object);
        if (player->view_id == view) return player;
    }
    return nullptr;
}

}  // namespace

// The index is the phrase's code, and the wire carries code + 1, so the order is part of the
// protocol: moving an entry changes what the same number means. The texts are in the encoding that
// Util::a2u converts from, so they need it before display.
const std::array<const char*, 10> ChatPop::arraycontent = {
    "醉卧赌场君莫笑，再不出牌要睡觉!", "万水千山总是情，少赢两块行不行!", "两个黄鹂鸣翠柳，土豪我们做朋友!",
    "问君能有几多愁，恰似牌都手中留!", "天苍苍,野茫茫，Diao丝不要耍流氓!", "衣带渐宽终不悔，想和美女亲亲嘴！",
    "浮生长恨欢娱少，多玩几盘好不好!", "但使龙城飞将在，都玩Kelvaro!",     "春花秋月何时了，我是土豪大家好!",
    "红颜未老恩先断，网速怎么这么烂!"};
// Index 0 is code kFirstEmotion. Each stem needs pictures _1 to _6 in facemanager/.
const std::array<const char*, 10> ChatPop::arraypic = {
    "poker_emotion_cry",       "poker_emotion_despise", "poker_emotion_kiss",  "poker_emotion_naoxin", "poker_emotion_shaoxiang",
    "poker_emotion_cold_sweat", "poker_emotion_smile",  "poker_emotion_vomit", "poker_emotion_wave",   "poker_emotion_praise"};
// Index 0 is code kFirstFace. Each stem needs pictures _1 and _2.
const std::array<const char*, 12> ChatPop::arraypic2 = {
    "game_face_baohan", "game_face_shuizhaole", "game_face_shayan",  "game_face_kaixin", "game_face_jiong",  "game_face_gandong",
    "game_face_fennu",  "game_face_deyi",       "game_face_daku",    "game_face_bugeili", "game_face_bishi", "game_face_tixing"};

ChatPop* ChatPop::getInstance() {
    // Builds the panel but does not attach it; that is left to the caller. The result is null when
    // the layout cannot be loaded, and the next call then tries again.
    if (!chatPopInstance) chatPopInstance = create(engine::Color4B{0, 0, 0, 128});
    return chatPopInstance;
}

bool ChatPop::isempty() { return chatPopInstance == nullptr; }

void ChatPop::releasePanel() {
    if (chatPopInstance) chatPopInstance->release();
    chatPopInstance = nullptr;
}

void ChatPop::tableExited(const engine::Node* table) {
    // A table built while this one leaves keeps its own bubble layer and panel.
    ChatBubbles::tableExited(table);
    // A panel without a parent is let go too, since no table will take it down.
    if (chatPopInstance && (!chatPopInstance->getParent() || chatPopInstance->getParent() == table)) releasePanel();
}

std::deque<chatinfo>& ChatPop::getChatQueue() {
    if (!chatRecord) chatRecord = std::make_unique<std::deque<chatinfo>>();
    return *chatRecord;
}

void ChatPop::dropHistory() { chatRecord.reset(); }

void ChatPop::addChatQueue(const chatinfo& entry) {
    // Does not create the list: lines that arrive before the first getChatQueue, or after
    // dropHistory, are discarded.
    if (!chatRecord) return;
    // At the limit the oldest line makes room, so the list never grows past kHistoryLimit.
    if (chatRecord->size() >= kHistoryLimit) chatRecord->pop_front();
    chatRecord->push_back(entry);
}

ChatPop* ChatPop::create(engine::Color4B colour) {
    auto* panel = new (std::nothrow) ChatPop();
    if (panel && panel->initWithColor(colour)) {
        // Held while it is the open panel; releasePanel lets it go.
        panel->retain();
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool ChatPop::initWithColor(engine::Color4B colour) {
    if (!engine::LayerColor::initWithColor(colour)) return false;
    setTag(kPanelTag);
    ccbNode = PublicLoder::createNodeFromccbi("ccb/ccb/chat.ccbi", "chat");
    if (!ccbNode) return false;
    addChild(ccbNode, 0, kLayoutTag);
    if (engine::Director::getInstance()->getFrameSize().width == 480) {
        for (int tag : {kPhraseTab, kEmotionTab, kHistoryTab, kHornButton}) {
            if (engine::Node* node = ccbNode->getChildByTag(tag)) node->setPositionX(node->getPositionX() + 24);
        }
        if (engine::Node* input = ccbNode->getChildByTag(kInputBox)) {
            input->setPositionX(input->getPositionX() - 24);
            input->setScaleX(0.8f);
        }
        if (engine::Node* menu = ccbNode->getChildByTag(kSendMenu)) menu->setPositionX(menu->getPositionX() - 45);
    }
    // A negative count draws no badge, and updateinfo then finds no label to change. Zero is shown
    // as a number.
    if (store()->hornCount >= 0) {
        if (engine::Node* horn = ccbNode->getChildByTag(kHornButton)) {
            if (engine::Sprite* badge = engine::Sprite::create("radio/hd.png")) {
                badge->setPosition(15, 15);
                engine::LabelTTF* count = engine::LabelTTF::create(std::to_string(store()->hornCount), "Arial", 12);
                count->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
                badge->addChild(count, 0, kHornCount);
                horn->addChild(badge, 0, kHornBadge);
            }
        }
    }
    if (auto* menu = dynamic_cast<engine::Menu*>(ccbNode->getChildByTag(kSendMenu))) {
        menu->setTouchPriority(-200);
        if (auto* send = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kSendItem))) {
            send->setCallback(engine::menuCallback(this, &ChatPop::sendbutCallback));
        }
    }
    textField = CursorTextField::textFieldWithPlaceHolder(Util::a2u("请输入内容"), "", "Airal", 24, 36);
    if (engine::Node* input = ccbNode->getChildByTag(kInputBox); input && textField) {
        textField->setPosition(2, 9);
        textField->setAnchorPoint(engine::Vec2(0, 0));
        input->addChild(textField);
    }
    // The callback is static and carries no panel, so SpecialCallback looks up the open one and
    // does nothing when there is none.
    CursorTextField::endcallback = &ChatPop::SpecialCallback;
    currentTab = 0;
    getChatQueue();
    // The view is a snapshot of the history at opening. Lines added while the panel is up go into
    // the list and show when a new panel is built.
    historyView = buildHistoryView();
    addChild(historyView);
    if (engine::Sprite* close = engine::Sprite::create("gameOver/close.png")) {
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        const engine::Size size = getContentSize();
        close->setPosition(size.width - 25 - origin.x, size.height - 25 - origin.y);
        addChild(close, 0, kCloseSprite);
    }
    currentView = buildPhraseView();
    addChild(currentView);
    updatetab(0);
    setTouchEnabled(true);
    return true;
}

void ChatPop::updatetab(int tab) {
    // Row is the chosen tab, column the tab being painted; the diagonal holds the highlighted
    // pictures.
    static const char* const kImages[3][3] = {{"chatpic/wenzixz.png", "chatpic/bq.png", "chatpic/jl.png"},
                                              {"chatpic/wenzi.png", "chatpic/bqxz.png", "chatpic/jl.png"},
                                              {"chatpic/wenzi.png", "chatpic/bq.png", "chatpic/llxz.png"}};
    // The horn counts as tab 3 but has no picture set, so it must not index the table.
    if (tab < 0 || tab > 2) return;
    auto* marker = dynamic_cast<engine::Sprite*>(ccbNode->getChildByTag(kTabMarker));
    if (!marker) {
        marker = engine::Sprite::create("chatpic/xz.png");
        if (!marker) return;
        marker->setAnchorPoint(engine::Vec2(0.5f, 1));
        ccbNode->addChild(marker, 1, kTabMarker);
    }
    for (int i = 0; i < 3; ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(ccbNode->getChildByTag(kPhraseTab + i));
        if (!sprite) continue;
        // Only the texture is swapped, so the sprite keeps its place and its tag for the next
        // change.
        if (engine::Sprite* image = engine::Sprite::create(kImages[tab][i])) sprite->setTexture(image->getTexture());
        if (i == tab) {
            const float bottom = sprite->getPositionY() - sprite->getContentSize().height / 2;
            // The marker hangs from its top edge and overlaps the tab by 6 points.
            marker->setPosition(sprite->getPositionX(), bottom + 6);
        }
    }
}

engine::ScrollView* ChatPop::buildPhraseView() {
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(800, 225));
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setPosition(0, 0);
    view->setContentSize(engine::Size(800, 400));
    // The lists are asked before the send menu at -200, and as they do not swallow the touch, it
    // travels on to the menu and the panel.
    view->setTouchPriority(-201);
    view->setSwallowsTouches(false);
    view->setTag(kPhraseView);
    const bool narrow = engine::Director::getInstance()->getFrameSize().width == 480;
    for (std::size_t i = 0; i < arraycontent.size(); ++i) {
        engine::Sprite* back = engine::Sprite::create("chatpic/wzd.png", engine::Rect(0, 0, 384, 46));
        if (!back) continue;
        if (narrow) back->setScaleX(0.9f);
        const float width = back->getContentSize().width * back->getScaleX();
        // A glyph of font size 24 takes 24 points: the full strip of 384 shows 16 characters, the
        // one scaled to 345.6 shows 14. Only the display is cut; touchEnded sends the whole
        // phrase.
        const int characters = static_cast<int>(width / 24);
        const std::string shown = Global::abbreviate(arraycontent[i], characters, "…");
        engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(shown), "Arial", 24);
        label->setColor(engine::Color3B{0, 0, 0});
        label->setAnchorPoint(engine::Vec2(0, 0));
        back->addChild(label);
        const int column = static_cast<int>(i % 2);
        const int row = static_cast<int>(i / 2);
        back->setAnchorPoint(engine::Vec2(0, 0));
        // Columns start at 8 and 408, or at 40 and 400 on the narrow frame, so 400 divides them in
        // both cases, as touchEnded assumes.
        const float x = narrow ? 40.0f + 360.0f * column : (400 - width) / 2 + 400.0f * column;
        // Rows are 51 apart from the top of the 400 high content: row 0 sits at 349, row 4 at 145.
        // touchEnded inverts this, so both must change together.
        back->setPosition(x, 400.0f - 51.0f * (row + 1));
        view->addChild(back);
    }
    // The window is 225 high and the content 400, so -175 shows the top rows first.
    view->setContentOffset(engine::Vec2(0, -175), true);
    return view;
}

engine::ScrollView* ChatPop::buildHistoryView() {
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(800, 175));
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setPosition(0, 305);
    view->setTouchPriority(-201);
    view->setSwallowsTouches(false);
    view->setTag(kHistoryView);
    const std::deque<chatinfo>& history = getChatQueue();
    const float n = static_cast<float>(history.size());
    view->setContentSize(engine::Size(800, kHistoryRow * n));
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const std::string mine = ownName() + ":";
    // A long line wraps short of the close button (the top row lies beside it).
    const float rowWidth = getContentSize().width - 2 * origin.x - kHistoryMargin - kCloseRoom;
    float j = 0;
    for (const chatinfo& entry : history) {
        engine::LabelTTF* label =
            engine::LabelTTF::create(entry.text, "Arial", 20, engine::Size(rowWidth, 66), engine::TextHAlignment::Left);
        label->setAnchorPoint(engine::Vec2(0, 0));
        // The newest line has the largest j and stands on top. With 3 lines the content is 189
        // high and the last label sits at 189 - 66 = 123, before the origin is taken off.
        label->setPosition(origin.x + kHistoryMargin, kHistoryRow * n - 66 * (n - j) - origin.y);
        engine::Color3B colour{255, 255, 255};
        if (entry.type == 1) colour = {255, 128, 0};
        if (entry.type == 2) colour = {255, 255, 0};
        // A table line is taken as the player's own when the text contains the own name and a
        // colon; it stays white, and the others turn blue.
        if (entry.type == 3 && entry.text.find(mine) == std::string::npos) colour = {61, 172, 255};
        label->setColor(colour);
        view->addChild(label);
        ++j;
    }
    // Aligns the top of the content with the top of the 175 high window, so the newest line is
    // visible: 3 lines give 175 - 189 = -14.
    view->setContentOffset(engine::Vec2(0, 175 - kHistoryRow * n));
    return view;
}

void ChatPop::closePanel() {
    if (chatPopInstance == this) releasePanel();
    // Keeps the object alive until the autorelease pool drains, because callers such as touchBegan
    // and sendHornLine are still running in it when removeFromParent drops the parent's reference.
    retain();
    autorelease();
    if (textField) textField->removeFromParent();
    textField = nullptr;
    if (currentView) currentView->removeFromParent();
    // The null also ends the touch that closed the panel: its touchEnded finds no view and
    // returns.
    currentView = nullptr;
    removeFromParent();
}

// Tests in the node's own space, so position and scale are accounted for. A null node counts as
// not hit, which lets callers pass the result of a tag lookup directly.
bool ChatPop::hitOn(engine::Node* node, engine::Vec2 location) {
    if (!node) return false;
    const engine::Vec2 local = node->convertToNodeSpace(location);
    const engine::Size size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

void ChatPop::registerWithTouchDispatcher() {
    // The last argument swallows claimed touches. As touchBegan returns true on every path,
    // nothing registered behind the panel reacts while it is open.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool ChatPop::touchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 location = touch->getLocation();
    touchStartY = location.y;
    const bool onStrip = location.x >= 0 && location.x <= 800 && location.y >= 0 && location.y <= 301;
    if (!onStrip && hitOn(getChildByTag(kCloseSprite), location)) {
        closePanel();
        return true;
    }
    if (hitOn(ccbNode->getChildByTag(kPhraseTab), location)) {
        // Rebuilding would throw away the scroll position. Coming back from the horn, currentTab
        // is 3 and the list is built anew.
        if (currentTab == 0) return true;
        if (currentView) currentView->removeFromParent();
        currentView = buildPhraseView();
        addChild(currentView);
        currentTab = 0;
        updatetab(0);
    } else if (hitOn(ccbNode->getChildByTag(kHornButton), location)) {
        previousTab = currentTab;
        // Set before the count is looked at, so a send that follows is a horn line even if the
        // player owns none; sendHornLine then closes the panel. The phrase list stays visible but
        // touchEnded ignores it.
        currentTab = kHornTab;
        if (store()->hornCount > 0) {
            if (textField) textField->openIME();
            return true;
        }
        // With no horn left, ingots are tried first, then the phone carrier. Either way nothing is
        // sent now, and the count is not touched here.
        if (ownLoginInfo().ingot > 1) {
            ShoppingFeelogic::GetFeeObject()->SendFeeCommand(ShoppingFeelogic::BuyIngameBigHorn);
            return true;
        }
        ShoppingFeelogic::GetFeeObject()->goods_id = "019";
        ChargeHuafei* carrier = ChargeHuafei::create();
        // A carrier object that cannot be created is treated like having no channel, which leads
        // to the recharge scene.
        const int answer = carrier ? carrier->IsHasFeeChanel(2) : ChargeHuafei::kNoChannel;
        if (answer <= ChargeHuafei::kNoChannel) {
            // No carrier channel ("NULL" included): the recharge hub.
            ChargeFirst::setEntryType(0);
            engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
        } else if (answer <= 100) {
            ChargeHuafei::FeeNativeEntry(2, store()->selfUserId, "019");
        } else {
            MyLog("it is me...............%d", "", answer);
        }
    } else if (hitOn(ccbNode->getChildByTag(kInputBox), location)) {
        if (textField) textField->openIME();
    }
    return true;
}

void ChatPop::touchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 location = touch->getLocation();
    // A finger that moved more than 5 points vertically was scrolling, not choosing. Taps count
    // only while the phrase tab is active.
    if (std::abs(location.y - touchStartY) > 5 || !currentView || currentTab != 0) return;
    // touchBegan may just have made this tab active with the same touch, which must not pick a
    // phrase as well.
    if (hitOn(ccbNode->getChildByTag(kPhraseTab), location)) return;
    const engine::Vec2 content = currentView->getContainer()->convertToNodeSpace(location);
    if (content.x < 1 || content.x >= 800 || content.y < 1 || content.y >= 400) return;
    const int row = static_cast<int>((400 - content.y) / 51);
    // Example: content point (500, 300) gives row 100 / 51 = 1 and the right column, so index 3.
    const int index = 2 * row + (content.x > 400 ? 1 : 0);
    // The content reaches below the five rows: a tap at height 100 gives row 5 and index 10 or 11,
    // which has no phrase.
    if (index > 9 || !textField) return;
    textField->setStringext(Util::a2u(arraycontent[static_cast<std::size_t>(index)]));
    textField->setColorE(engine::Color3B{0, 0, 0});
    // The phrase goes out at once through the path of typed text; sendTableLine recognises it
    // there and turns it into its code.
    sendbutCallback(nullptr);
}

void ChatPop::SpecialCallback() {
    if (chatPopInstance) chatPopInstance->sendbutCallback(nullptr);
}

// Refreshes the badge of an open panel after the horn count changed. A panel built later reads the
// count itself.
void ChatPop::updateinfo() {
    if (!chatPopInstance || !chatPopInstance->ccbNode) return;
    engine::Node* horn = chatPopInstance->ccbNode->getChildByTag(kHornButton);
    engine::Node* badge = horn ? horn->getChildByTag(kHornBadge) : nullptr;
    if (auto* label = badge ? dynamic_cast<engine::LabelTTF*>(badge->getChildByTag(kHornCount)) : nullptr) {
        label->setString(std::to_string(store()->hornCount));
    }
}

void ChatPop::sendbutCallback(engine::Ref*) {
    const std::string text = textField ? textField->getRealText() : std::string();
    if (currentTab == kHornTab) {
        sendHornLine(text);
    } else {
        sendTableLine(text);
    }
}

void ChatPop::sendHornLine(const std::string& text) {
    const std::string line = Global::getLstring(Util::u2a(text), kHornCharacters);
    // The horn choice holds for one send, so the tab goes back before any of the exits below.
    currentTab = previousTab;
    if (store()->hornCount <= 0) {
        closePanel();
        return;
    }
    if (line.empty()) return;
    // The cast matters: bytes of a Chinese character can be negative as char, and isspace is
    // undefined for such values.
    if (line.size() == 1 && std::isspace(static_cast<unsigned char>(line[0]))) {
        alertOnScene(kIllegal, true);
        if (textField) {
            textField->setStringext("");
            textField->resumeCursorPostion();
        }
        return;
    }
    const std::string gbkFull = Util::u2a(ownName()) + ":" + line;
    // Made from the shortened line and not from the typed text, so both encodings carry the same
    // words.
    const std::string utf8Full = ownName() + ":" + Util::a2u(line);
    Ans_S_HOME_SERVER_COMMON_BROADCAST first;
    Ans_S_HOME_SERVER_COMMON_BROADCAST second;
    TwoBodyLine::hornLine(static_cast<std::uint32_t>(ownLoginInfo().user_id), gbkFull, utf8Full, first, second);
    // Zero means the message was handed over. Only then are the history, the ticker and the local
    // count changed; on failure the panel just closes.
    if (BSDSocketTest::sendMsg(SubCmd::HornLine, CommandTable::requestMain(SubCmd::HornLine), &first, &second,
                               CNetClientHead::kKindSpecial) == 0) {
        addChatQueue({2, utf8Full});
        // The table's ticker shows it too, once the broadcast manager keeps its list.
        GlobalRadio::addDisplayQueue({GlobalRadio::kPlayerLine, utf8Full});
        --store()->hornCount;
    }
    closePanel();
}

void ChatPop::sendTableLine(const std::string& text) {
    const bool tableShown = [] {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && scene->getChildByTag(kTableTag);
    }();
    // The limit counts UTF-8 bytes, in which a Chinese character usually takes three. An empty
    // line gets the same alert.
    if (text.empty() || text.size() > kChatBytes) {
        if (tableShown) alertOnScene("超出发送长度，请重新输入！", false);
        closePanel();
        return;
    }
    const std::string gbk = Util::u2a(text);
    int code = -1;
    for (int i = 0; i < kPhraseCodes; ++i) {
        // Compared in the encoding of the table, which is why the text is converted first. Phrases
        // at or past kPhraseCodes find no code and travel as ordinary text.
        if (gbk == arraycontent[static_cast<std::size_t>(i)]) code = i;
    }
    std::string shown = text;
    if (code < 0) {
        char face[24];
        for (int n = 0; n < kFaceTexts && code < 0; ++n) {
            std::snprintf(face, sizeof face, "/表情%d", n);
            // With emotions starting at 8, number 5 becomes code 13, picture 5 of arraypic, and is
            // sent as "/14". Numbers from 22 up pass the last face code 29: they are sent but draw
            // nothing.
            if (gbk == face) code = n + kFirstEmotion;
        }
    }
    const playerInfo* self = gameData::sharedGameData()->ownPlayer;
    const int talk_id = self ? self->view_id : -1;
    if (talk_id < 0) {
        // Without an own seat there is no one to speak for.
        MyLog("table chat not sent: no own seat", "", talk_id);
        closePanel();
        return;
    }
    const playerInfo* speaker = seatOf(talk_id);
    std::string gbkMessage;
    std::string utf8Message;
    if (code >= 0) {
        // The own bubble appears before the send and does not depend on its result; the history
        // entry below does.
        ChatBubbles::draw(speaker, code);
        gbkMessage = "/" + std::to_string(code + 1);
        utf8Message = gbkMessage;
        // The history shows a phrase in words; emotions and faces keep the typed text.
        if (code < kPhraseCodes) shown = Util::a2u(arraycontent[static_cast<std::size_t>(code)]);
    } else {
        // The text was not empty, so an empty result means the conversion failed and there is
        // nothing to send.
        if (gbk.empty()) {
            alertOnScene(kIllegal, false);
            if (textField) textField->setStringext("");
            closePanel();
            return;
        }
        ChatBubbles::draw(speaker, -1, text);
        gbkMessage = gbk;
        utf8Message = text;
    }
    Ans_S_HOME_SERVER_STALK first;
    Ans_S_HOME_SERVER_STALK second;
    TwoBodyLine::chatLine(static_cast<std::uint32_t>(talk_id), gbkMessage, utf8Message, first, second);
    if (BSDSocketTest::sendMsg(SubCmd::TableChat, CommandTable::requestMain(SubCmd::TableChat), &first, &second,
                               CNetClientHead::kKindSpecial) == 0) {
        addChatQueue({3, ownName() + ":" + shown});
    }
    closePanel();
}

void ChatPop::chatMessageCallback(const MsgBuffer& frame) {
    const std::optional<ReceivedChat> line = ReceivedChat::decode(frame);
    // A line whose text does not convert shows nothing and takes no place in the history.
    if (!line || line->text.empty()) return;
    // An unknown view leaves the speaker null and the name empty: the history line then starts
    // with the colon, and draw shows nothing at the table.
    const playerInfo* speaker = line->view >= 0 ? seatOf(line->view) : nullptr;
    const std::string name = speaker && line->view <= 2 ? speaker->nickname : std::string();
    const int code = line->code;
    if (code >= 0) {
        if (code < kPhraseCodes) {
            addChatQueue({3, name + ":" + Util::a2u(arraycontent[static_cast<std::size_t>(code)])});
        } else if (code < kFirstFace) {
            char face[24];
            // Reverses the sender's mapping: code 13 is written as number 5 again. Game faces are
            // drawn but leave no history line.
            std::snprintf(face, sizeof face, "/表情%d", code - kFirstEmotion);
            addChatQueue({3, name + ":" + Util::a2u(face)});
        }
        ChatBubbles::draw(speaker, code);
        return;
    }
    addChatQueue({3, name + ":" + line->text});
    ChatBubbles::draw(speaker, -1, line->text);
}

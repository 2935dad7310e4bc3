/*
 * Shows a fixed number of entries in a scrolling list, each of which opens to a message and a
 * reply field. The entries' texts are constants; an incoming offline message is decoded, but its
 * content does not reach the list. Each toggle discards the rows and draws them anew, so the open
 * state and the typed replies are held outside the nodes and must be saved before a redraw.
 * Buttons and fields are tied to their entry by tags, which drawing and lookup have to number
 * alike.
 */
#include "social/NetOfflineNews.h"

#include "core/MyLog.h"
#include "core/Util.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "model/FixedRecords.h"
#include "model/MsgBuffer.h"
#include "net/TreatyAnalysis.h"
#include "widgets/ALertCustom.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/PublicLoder.h"

namespace {

constexpr const char* kFont = "Helvetica";
constexpr float kWidth = 880;
constexpr float kHeight = 1620;
constexpr const char* kHeadline[] = {"你的好友", "“小乐”", "给您留言了："};
constexpr const char* kSampleMessage = "明天晚上有空吗？一起打牌吧";
const engine::Color3B kText{0, 0, 0};

engine::Layer* whiteRow(float height) {
    return engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kWidth, height);
}

// The three texts of an entry's first line, one after another from (50, y).
void addHeadline(engine::Node* row, float y) {
    float x = 50;
    for (const char* text : kHeadline) {
        engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(text), kFont, 20);
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(x, y);
        label->setColor(kText);
        row->addChild(label);
        // Each text starts where the last one ends: if the first is 80 wide, the second begins at
        // x 130.
        x += label->getContentSize().width;
    }
}

void addLine(engine::Node* parent, float y) {
    if (engine::Sprite* line = engine::Sprite::create("help/line.png")) {
        // Anchored at its left end, so the stretching runs to the right from x 0.
        line->setAnchorPoint(engine::Vec2(0, 0));
        line->setPosition(0, y);
        line->setScaleX(37);
        parent->addChild(line);
    }
}

}  // namespace

void NetOfflineNews::handleMessageLogin(engine::Ref* object) {
    MsgBuffer frame = MsgBufferNotice::of(object);  // a copy: decoding moves the cursor
    QZHEAD head;
    // Frames with an unreadable header or another sub command are ignored.
    if ((head << frame) < 0 || head.subCmd != kOfflineMessageSub) return;
    // Steps over the header so that the cursor is at the body when Decode starts.
    frame.m_pos += QZHEAD::kSize;
    S_ZJH_SERVER_USER_MSG message;
    // A non-zero result means that the body could not be decoded; it is logged with the number of
    // bytes left behind the cursor.
    if (message.Decode(frame) != 0) MyLog("offline", "short offline message, bytes", frame.m_len - frame.m_pos);
}

engine::Scene* NetOfflineNews::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (NetOfflineNews* page = create()) scene->addChild(page);
    return scene;
}

bool NetOfflineNews::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // The layout is optional: without it the list is still built and init succeeds.
    if (engine::Node* layout = PublicLoder::createNodeFromccbi("ccb/ccb/sysNews.ccbi", "sysNews")) {
        addChild(layout);
        engine::Node* bar = layout->getChildByTag(kLayoutBarTag);
        engine::Node* menu = bar ? bar->getChildByTag(kLayoutMenuTag) : nullptr;
        // Each lookup passes null on, and the cast of null is null, so a layout without this item
        // is simply skipped. The empty callback makes a tap on the item do nothing.
        if (auto* item = dynamic_cast<engine::MenuItem*>(menu ? menu->getChildByTag(kLayoutItemTag) : nullptr)) {
            item->setCallback([](engine::Ref*) {});
        }
    }
    container = whiteRow(kHeight);
    offlineScroll = engine::ScrollView::create(engine::Size(kWidth, 540), container);
    offlineScroll->setDirection(engine::ScrollViewDirection::Vertical);
    offlineScroll->setContentSize(engine::Size(kWidth, kHeight));
    offlineScroll->setPosition(40, 20);
    // The view is 540 high and the content 1620, so 540 - 1620 = -1080 shows the top end, where
    // the first entry is drawn.
    offlineScroll->setContentOffset(engine::Vec2(0, -1080));
    addChild(offlineScroll, 1);
    // Needs the container created above, because the rows are added straight to it.
    drawList();
    return true;
}

// Follows the tags set in drawList: row, menu, input item, field. A closed entry has no input item
// and a wrong number has no row, so both give null, which callers must check.
engine::TextFieldTTF* NetOfflineNews::field(int entry) const {
    engine::Node* row = container->getChildByTag(entry);
    engine::Node* menu = row ? row->getChildByTag(kMenuTag) : nullptr;
    engine::Node* input = menu ? menu->getChildByTag(entry) : nullptr;
    return dynamic_cast<engine::TextFieldTTF*>(input ? input->getChildByTag(kFieldTagBase + entry) : nullptr);
}

// Must run before drawList, which destroys the fields together with their text. Closed entries
// have no field and are passed over, so a reply kept earlier survives while its entry is closed.
void NetOfflineNews::keepReplies() {
    for (int i = 0; i < kEntries; ++i) {
        engine::TextFieldTTF* typed = entryExpanded[i] ? field(i) : nullptr;
        if (typed && !typed->getString().empty()) replyTexts[i] = typed->getString();
    }
}

void NetOfflineNews::drawList() {
    container->removeAllChildrenWithCleanup(true);
    // The top edge of the next entry, moving down from 1620. A closed first entry has its row at
    // 1560 and the next edge at 1560. An open one has its row at 1550 and the next edge at 1470,
    // since 150 also covers the reply part that hangs below the row.
    nextRowPos = engine::Vec2(0, kHeight);
    for (int i = 0; i < kEntries; ++i) {
        const bool open = entryExpanded[i];
        engine::Layer* row = whiteRow(open ? 60 : 50);
        row->setPosition(nextRowPos - engine::Vec2(0, open ? 70 : 60));
        container->addChild(row, 0, i);

        engine::MenuItemSprite* toggle = Global::create(open ? "help/sj1.png" : "help/sj2.png", nullptr, nullptr,
                                                        engine::menuCallback(this, &NetOfflineNews::toggleEntry),
                                                        kMenuItemGrow);
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(0, 0);
        row->addChild(menu, 0, kMenuTag);
        if (toggle) {
            toggle->setPosition(20, open ? 40 : 20);
            // Toggle and input item share one menu, so the toggle's tag needs a base to stay apart
            // from the input's plain entry number.
            menu->addChild(toggle, 0, kToggleTagBase + i);
        }
        addHeadline(row, open ? 40 : 15);
        if (!open) {
            addLine(row, 0);
            nextRowPos.y -= 60;
            continue;
        }
        engine::LabelTTF* message = engine::LabelTTF::create(Util::a2u(kSampleMessage), kFont, 20);
        message->setAnchorPoint(engine::Vec2(0, 0.5f));
        message->setPosition(50, 15);
        message->setColor(kText);
        row->addChild(message);

        // The field sits inside a menu item, so a tap arrives in openField, which then opens the
        // keyboard.
        if (engine::MenuItemSprite* input = Global::create("help/input.png", nullptr, nullptr,
                                                           engine::menuCallback(this, &NetOfflineNews::openField),
                                                           kMenuItemGrow)) {
            input->setAnchorPoint(engine::Vec2(0, 1));
            // Negative heights put the input, the button and the line below the 60 high row, in
            // the space that an open entry reserves.
            input->setPosition(20, -10);
            engine::TextFieldTTF* typed =
                engine::TextFieldTTF::textFieldWithPlaceHolder(Util::a2u("回复好友"), "Helvetica-Bold", 20);
            typed->setAnchorPoint(engine::Vec2(0, 0.5f));
            typed->setPosition(20, input->getContentSize().height / 2);
            typed->setColor(kText);
            typed->setDelegate(this);
            // A single blank stands for no kept reply; the field then stays empty and shows its
            // placeholder.
            if (replyTexts[i] != " ") typed->setString(replyTexts[i]);
            input->addChild(typed, 0, kFieldTagBase + i);
            menu->addChild(input, 0, i);
        }
        engine::Scale9Sprite* face = engine::Scale9Sprite::create("help/an1.png");
        engine::LabelTTF* title = engine::LabelTTF::create(Util::a2u("回复"), "Arial", 20);
        if (face) {
            engine::ControlButton* replyButton = engine::ControlButton::create(title, face);
            replyButton->setBackgroundSpriteForState(engine::Scale9Sprite::create("help/an1-01.png"),
                                                     engine::ControlState::Highlighted);
            replyButton->setPreferredSize(engine::Size(189, 78));
            replyButton->setAnchorPoint(engine::Vec2(0, 1));
            replyButton->setPosition(675, -5);
            replyButton->addTargetWithActionForControlEvents(this, &NetOfflineNews::reply,
                                                             engine::ControlEvent::TouchUpInside);
            row->addChild(replyButton, 0, kReplyTagBase + i);
        }
        // 80 below a row at 1550 is 1470, exactly the top edge of the next entry.
        addLine(row, -80);
        nextRowPos.y -= 70 + 70 + 10;
    }
}

void NetOfflineNews::toggleEntry(engine::Ref* sender) {
    // The entry number is taken first because drawList removes the sender itself; sender must not
    // be used after that call.
    const int entry = static_cast<engine::Node*>(sender)->getTag() - kToggleTagBase;
    // The number indexes the entry arrays, so a foreign tag has to be stopped here.
    if (entry < 0 || entry >= kEntries) return;
    keepReplies();
    entryExpanded[entry] = !entryExpanded[entry];
    drawList();
}

void NetOfflineNews::openField(engine::Ref* sender) {
    // The input item's tag is the entry number without a base, so it goes to field as it is.
    if (engine::TextFieldTTF* typed = field(static_cast<engine::Node*>(sender)->getTag())) typed->attachWithIME();
}

void NetOfflineNews::reply(engine::Ref* sender, unsigned) {
    const int entry = static_cast<engine::Node*>(sender)->getTag() - kReplyTagBase;
    engine::TextFieldTTF* typed = field(entry);
    // Covers a closed entry and a tag that belongs to none.
    if (typed == nullptr) return;
    if (typed->getString().empty()) {
        if (ALertCustom* dialog = ALertCustom::create()) {
            dialog->setAlert("回复内容不能为空", "提示", "确定", "");
            addChild(dialog, ALertCustom::kZOrder);
        }
        // An empty reply leaves preparedReply as it was.
        return;
    }
    // One byte more than the limit for the terminating zero, which the assignment to preparedReply
    // relies on to find the end. The field is cleared only after its text has been taken over.
    char text[kReplyBytes + 1];
    Alert::copyField(text, Util::u2a(typed->getString()));
    preparedReply = text;
    typed->setString("");
}

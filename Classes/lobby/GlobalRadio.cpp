/*
 * Carries broadcast lines between the server, a lobby panel and a strip at the game table. Lines
 * come from NetRadioCallback or from the player's own SendRadio, and enter two queues: a history
 * that is kept, and a waiting queue that the views use up. Each view runs a timer into
 * autoremoveext, which takes the next waiting line to PlayRadioTip; that shows it in the lobby if
 * the panel exists, else on the strip. One manager object holds the panel state and lineShowing,
 * while the views and queues are static. A view has to be created before lines are queued for
 * display.
 */
#include "lobby/GlobalRadio.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "net/TwoBodyLine.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "social/DrawLayer.h"
#include "social/NetGameService.h"
#include "table/ChatPop.h"
#include "widgets/Alert.h"
#include "widgets/CursorTextField.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <algorithm>
#include <cctype>
#include <cmath>

engine::RefPtr<engine::Layer> GlobalRadio::layer;
// Counted by hand, unlike the RefPtr above: CreateRadioLayerForGameRun retains it and
// ReleaseRadioLayerForGameRun releases it.
DrawLayer* GlobalRadio::layer2 = nullptr;
// Lines still to be shown, oldest first. Creating a view makes the queue, and it outlives that
// view, so waiting lines carry over to the next one.
GlobalRadio::Lines* GlobalRadio::DisplayRecord = nullptr;
// The history behind the arrow; showing a line does not remove it from here.
GlobalRadio::Lines* GlobalRadio::RadioRecord = nullptr;
// True from the creation of the table strip until its release; receiveLine then copies lines to
// the table's chat too.
bool GlobalRadio::bIsGame = false;

namespace {

GlobalRadio* instance = nullptr;

constexpr const char* kFont = "Arial";
constexpr const char* kFieldFont = "Airal";
constexpr const char* kPlaceholder = "请输入想说的话，消耗1个喇叭(最多30字)";
constexpr const char* kCloseImage = "gameOver/close.png";
constexpr const char* kHornGoods = "019";
constexpr int kHornYuan = 2;
constexpr int kChatSystemLine = 1;  // the kinds of the table's chat history
constexpr int kChatHornLine = 2;
constexpr int kHornIngots = 2;
constexpr int kLineCharacters = 48;
constexpr int kTickerCharacters = 24;
constexpr int kFieldByteLimit = 43;
constexpr int kHistoryCutBytes = 168;
constexpr int kTableCutBytes = 200;
constexpr float kHistoryWidth = 617;
constexpr float kHistoryHeight = 260;
constexpr float kHistoryLineWidth = 560;
// Room for two rows of 35, the most a history entry takes.
constexpr float kEntryHeight = 70;
constexpr float kLobbyTick = 3;
constexpr float kTableTick = 6;
const engine::Color3B kSystemColour{248, 193, 129};
const engine::Color3B kPlayerColour{255, 255, 0};

NetDataManagement* store() { return NetDataManagement::shareDateMange(); }

const engine::Color3B& colourOf(int type) { return type == GlobalRadio::kSystemLine ? kSystemColour : kPlayerColour; }

// Looks at the frame, not the design size; the panel and the strip are then drawn at 0.9 of their
// width.
bool narrowScreen() { return engine::Director::getInstance()->getFrameSize().width == 480; }

// The content size leaves out the node's scale, but placing and hit tests need what is on screen:
// 600 wide at 0.9 counts as 540.
engine::Size drawnSize(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

// The world rectangle (left, bottom, width, height) of a node anchored at its top left.
engine::Rect topLeftRect(const engine::Node* node, float left, float below, float extraWidth, float extraHeight) {
    // The node's position is its top left corner, so the bottom is one height lower: a 50 by 30
    // node at (100, 400) gives (100, 370, 50, 30) without margins.
    const engine::Vec2 corner = node->getParent()->convertToWorldSpace(node->getPosition());
    const engine::Size size = drawnSize(node);
    return engine::Rect(corner.x + left, corner.y - size.height + below, size.width + extraWidth, size.height + extraHeight);
}

// Measures with a throwaway label. The result is 0 when no label can be made, and openHistory
// skips such lines.
float textWidth(const std::string& utf8, float fontSize) {
    engine::LabelTTF* probe = engine::LabelTTF::create(utf8, kFont, fontSize);
    return probe ? probe->getContentSize().width : 0;
}

void showImage(engine::Sprite* sprite, const char* name) {
    // A picture that fails to load leaves the old one on the sprite.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name)) sprite->setTexture(texture);
}

void trimFront(GlobalRadio::Lines& lines) {
    while (lines.size() > GlobalRadio::kMaxLines) lines.pop_front();
}

void addToRunningScene(engine::Node* node) {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(node);
}

void showAlert(const char* text, bool withClose) {
    Alert* alert = Alert::create();
    if (alert == nullptr) return;
    alert->setContent(text);
    alert->setSureTile("确定");
    if (withClose) alert->setCloseItemPath(kCloseImage, kCloseImage);
    alert->bulidTheAlert();
    addToRunningScene(alert);
}

// The line cut where the measured width `width` crosses `limit`: before it and the rest.
std::pair<std::string, std::string> splitAt(const std::string& line, float width, float limit) {
    // Estimates the byte position from the share of the width, less 6 bytes as a margin: 120 bytes
    // measuring 800 against a limit of 560 give 84 - 6 = 78. utflengh then moves the cut to the
    // end of a character. The width must be above zero.
    const int cut = GlobalRadio::utflengh(line, static_cast<int>(static_cast<float>(line.size()) * limit / width) - 6);
    // 0 stands for an empty line and -1 for one shorter than the cut; both stay whole.
    if (cut <= 0) return {line, std::string()};
    return {line.substr(0, static_cast<std::size_t>(cut)), line.substr(static_cast<std::size_t>(cut))};
}

// Shortens to about this many bytes without splitting a character; the result may run a few bytes
// over when a character straddles the limit.
std::string cutAt(const std::string& line, int bytes) {
    const int cut = GlobalRadio::utflengh(line, bytes);
    return cut == -1 ? line : line.substr(0, static_cast<std::size_t>(cut));
}

}  // namespace

// --- The manager

GlobalRadio* GlobalRadio::GetRadioObject() {
    if (instance == nullptr) {
        instance = new GlobalRadio();  // kept for the run
        instance->init();
    }
    // A director built anew (the desktop driver's restart, a test) comes with a dispatcher and a
    // notification centre of its own; registering twice is ignored.
    engine::NotificationCenter::getInstance()->addObserver(instance, &GlobalRadio::NetRadioCallback,
                                                           TreatyAnalysis::kNotification);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // The dispatcher offers each touch to touchBegan first, and the swallow flag takes it from
    // later delegates only when that returns true.
    if (!touches->isRegistered(instance)) touches->addTargetedDelegate(instance, kTouchPriority, true);
    return instance;
}

// Takes the manager down in order: the views first, since their release resets state through
// instance, then the registrations, so that no message or touch reaches a released object, and the
// object last.
void GlobalRadio::RemoveObject() {
    if (instance == nullptr) return;
    ReleaseRadioLayer();
    ReleaseRadioLayerForGameRun();
    engine::NotificationCenter::getInstance()->removeObserver(instance, TreatyAnalysis::kNotification);
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(instance);
    delete DisplayRecord;
    delete RadioRecord;
    // The null pointers make addRadioQueue and addDisplayQueue drop lines until a new view is
    // created.
    DisplayRecord = nullptr;
    RadioRecord = nullptr;
    instance->release();
    instance = nullptr;
}

// Creates the manager if there is none. With flag 0 or -2 touchBegan lets every touch pass.
void GlobalRadio::set_scene_flag(int flag) { GetRadioObject()->sceneFlag_ = flag; }

int GlobalRadio::sceneFlag() { return GetRadioObject()->sceneFlag_; }

// The first call creates the history; addRadioQueue drops lines before that.
GlobalRadio::Lines& GlobalRadio::getRadioQueue() {
    if (RadioRecord == nullptr) RadioRecord = new Lines();
    return *RadioRecord;
}

void GlobalRadio::addRadioQueue(const RadioLine& line) {
    if (RadioRecord == nullptr) return;
    RadioRecord->push_back(line);
    trimFront(*RadioRecord);
}

void GlobalRadio::addDisplayQueue(const RadioLine& line) {
    if (DisplayRecord == nullptr) return;
    DisplayRecord->push_back(line);
    trimFront(*DisplayRecord);
}

// Gives the byte index where the character covering byte n ends, so a cut there keeps UTF-8 whole.
// For "a" followed by a three-byte character, n = 2 steps 0, 1, 4 and returns 4. Empty text
// returns 0, and text shorter than n returns -1.
int GlobalRadio::utflengh(std::string_view text, int n) {
    if (text.empty()) return 0;
    if (text.size() < static_cast<std::size_t>(std::max(n, 0))) return -1;
    std::size_t index = 0;
    while (index < static_cast<std::size_t>(std::max(n, 0)) && index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        index += lead >= 0xF0 && lead <= 0xF7 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC0 && lead <= 0xDF ? 2 : 1;
    }
    // A last character with missing bytes could push the index past the end; the clamp holds it at
    // the text's size.
    return static_cast<int>(std::clamp<std::size_t>(index, 1, text.size()));
}

// --- Sending

void GlobalRadio::SpecialCallbackforradio() { GetRadioObject()->sendmenucallback(); }

// Runs when input ends, through the static callback that openInputField sets. Blank input closes
// the field, unconvertible input is refused, and the rest is sent with the player's name in front.
void GlobalRadio::sendmenucallback() {
    auto* field = dynamic_cast<CursorTextField*>(panelChild(kFieldTag));
    if (field == nullptr) return;
    const std::string prefix = Util::u2a(store()->loginRecord.body.user_name) + ":";
    const std::string& shown = field->getInputText();
    if (shown.empty() || (shown.size() == 1 && std::isspace(static_cast<unsigned char>(shown[0])))) {
        removeInputField();
        return;
    }
    const std::string converted = Util::u2a(field->getRealText());
    // An empty result from non-empty input means the text has no GBK form, so it cannot be sent.
    if (converted.empty()) {
        // The emptied field stays on screen while the panel counts as closed; the next tap with
        // horns left replaces it with a new field.
        panelState = 0;
        field->setString("");
        field->setStringext("");
        field->resumeCursorPostion();
        showAlert("您输入的内容包含非法字符，请重新输入！", false);
        return;
    }
    SendRadio(prefix + converted);
    removeInputField();
}

void GlobalRadio::SendRadio(const std::string& gbkLine) {
    // The name and colon are part of the line by now, so they use up some of the limit.
    const std::string line = Global::getLstring(gbkLine, kLineCharacters);
    NetDataManagement* data = store();
    if (data->hornCount <= 0) return;
    const std::string utf8 = Util::a2u(line);
    // The message has two bodies, built from the GBK and the UTF-8 form of the same shortened
    // line.
    Ans_S_HOME_SERVER_COMMON_BROADCAST first;
    Ans_S_HOME_SERVER_COMMON_BROADCAST second;
    TwoBodyLine::hornLine(static_cast<std::uint32_t>(data->selfUserId), line, utf8, first, second);
    // A line that did not leave the client spends no horn and is not shown as sent.
    if (BSDSocketTest::sendMsg(SubCmd::HornLine, CMD_SHOPANDFEE, &first, &second, '2') != 0) {
        MyLog("radio send failed, sub", "", SubCmd::HornLine);
        return;
    }
    // The player's own line is queued from the local copy at once, for the history and for
    // display.
    addRadioQueue({kPlayerLine, utf8});
    addDisplayQueue({kPlayerLine, utf8});
    --data->hornCount;
    updateinfo();
}

// --- Receiving

void GlobalRadio::NetRadioCallback(engine::Ref* object) {
    // This notification carries other messages too, so the type decides, and what is neither a
    // horn line nor a horn result is ignored.
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    if (frame.m_type == SubCmd::HornLine) {
        Ans_S_HOME_SERVER_COMMON_BROADCAST broadcast;
        std::string text;
        if (!TwoBodyLine::receivedHorn(frame, broadcast, text)) return;
        if (broadcast.type() == kSystemLine) {
            MyLog("radioinfo=", text.c_str(), 0);
            // The text is UTF-8 already, so only the prefix is converted.
            receiveLine(kSystemLine, Util::a2u("[系统]:") + text);
        } else if (broadcast.type() == kPlayerLine) {
            // A line that does not convert shows nothing and takes no place in the history.
            if (text.empty()) {
                MyLog("radio line dropped: no text, sub", "", frame.m_type);
                return;
            }
            receiveLine(kPlayerLine, text);
        }
    } else if (frame.m_type == SubCmd::HornResult) {
        Ans_S_CmdResult result;
        if (!ReceivedMessage::parse(frame, result, &Ans_S_CmdResult::has_iresult)) return;
        // Result 1 alone brings up a message; other results pass silently.
        if (result.iresult() == 1) showAlert("您的发言涉及到敏感词汇，请检查后重新输入！", true);
    }
}

// Puts a received line into both queues and leaves the showing to the next tick. An open input
// field is closed first, along with what was typed in it.
void GlobalRadio::receiveLine(int type, const std::string& text) {
    if (panelChild(kFieldTag)) {
        layer->removeChildByTag(kFieldTag);
        // An open history stays open; closing it by the arrow returns to the closed panel.
        if (panelState == 2) panelStateBeforeHistory = 0;
        else panelState = 0;
    }
    addRadioQueue({type, text});
    if (bIsGame) ChatPop::addChatQueue({type == kSystemLine ? kChatSystemLine : kChatHornLine, text});
    addDisplayQueue({type, text});
    // With no line on show the strip is hidden, so it is made visible here ahead of the tick.
    if (!lineShowing && layer2) {
        if (engine::Node* strip = layer2->getChildByTag(kStripTag)) strip->setVisible(true);
    }
}

// --- Buying horns

void GlobalRadio::offerHorns(bool carrierFirst) {
    // Fewer than kHornIngots ingots cannot pay for a horn, so a tap on the icon goes straight to
    // the carrier payment: 1 ingot skips the question, 2 bring it up. A tap on the text area asks
    // in either case.
    if (carrierFirst && store()->loginRecord.body.ingot <= 1) {
        ShoppingFeelogic::GetFeeObject()->goods_id = kHornGoods;
        ChargeHuafei::FeeNativeEntry(kHornYuan, store()->selfUserId, kHornGoods);
        return;
    }
    Alert* alert = Alert::create();
    if (alert == nullptr) return;
    alert->setContent("您的喇叭没有了，是否购买？");
    alert->setSureTile("确定");
    alert->setCloseItemPath(kCloseImage, kCloseImage);
    // Brings the answer back to touchInSureButton on the manager.
    alert->alertDelegate = this;
    alert->bulidTheAlert();
    addToRunningScene(alert);
}

// Pays with ingots when there are at least two. Otherwise the price found for the carrier channel
// decides: below zero opens the charge scene, 0 to 100 starts the carrier payment, and above 100
// nothing is started.
void GlobalRadio::touchInSureButton(int) {
    ShoppingFeelogic* payment = ShoppingFeelogic::GetFeeObject();
    if (store()->loginRecord.body.ingot >= kHornIngots) {
        payment->SendFeeCommand(ShoppingFeelogic::BuyIngameBigHorn);
        return;
    }
    payment->goods_id = kHornGoods;
    ChargeHuafei* billing = ChargeHuafei::create();
    if (billing == nullptr) return;
    // Keeps the object alive for the calls below; each path after this point must reach the
    // release.
    billing->retain();
    const int price = billing->IsHasFeeChanel(kHornYuan);
    if (price < 0) {
        engine::Scene* hub = ChargeFirst::scene2();
        ChargeFirst::setEntryType(0);
        engine::Director::getInstance()->replaceScene(hub);
    } else if (price <= 100) {
        ChargeHuafei::FeeNativeEntry(kHornYuan, store()->selfUserId, kHornGoods);
    }
    billing->release();
}

// --- The lobby panel

engine::Node* GlobalRadio::panelChild(int tag) const { return layer ? layer->getChildByTag(tag) : nullptr; }

// Builds the lobby panel with the box's top left corner at (x, y) and returns it for the caller to
// add to a scene. The static RefPtr keeps its own reference.
engine::Node* GlobalRadio::CreateRadioLayer(int x, int y) {
    GlobalRadio* manager = GetRadioObject();
    // An earlier panel goes first, which also resets panelState to closed.
    ReleaseRadioLayer();
    manager->textOffsetX = 5;
    layer = engine::Layer::create();
    if (DisplayRecord == nullptr) DisplayRecord = new Lines();
    getRadioQueue();
    layer->setZOrder(10);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);

    engine::Sprite* icon = engine::Sprite::create("radio/g22b.png");
    engine::Sprite* box = engine::Sprite::create("radio/editbackground.png");
    engine::Sprite* arrow = engine::Sprite::create("radio/sj.png");
    // Without one of the three pictures the layer stays empty and gets no tick; touchBegan finds
    // no children and lets touches pass.
    if (icon == nullptr || box == nullptr || arrow == nullptr) return layer.get();
    icon->setAnchorPoint(engine::Vec2(0, 1));
    icon->setPosition(fx + 5, fy - 3);
    box->setAnchorPoint(engine::Vec2(0, 1));
    box->setPosition(fx, fy);
    box->setScaleX(narrowScreen() ? 0.9f : 1);
    const float boxWidth = drawnSize(box).width;
    arrow->setAnchorPoint(engine::Vec2(0, 1));
    // The arrow sits inside the right end of the box, measured by the box's drawn width.
    arrow->setPosition(fx + boxWidth - arrow->getContentSize().width, fy - 8);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    if (engine::MenuItemSprite* service = Global::create("radio/srxz.png", "radio/srxz1.png", nullptr,
                                                         engine::menuCallback(manager, &GlobalRadio::menuCallBack),
                                                         kMenuItemGrow)) {
        service->setAnchorPoint(engine::Vec2(0, 1));
        service->setPosition(fx + boxWidth + 3, fy);
        menu->addChild(service);
    }

    if (engine::Sprite* badge = engine::Sprite::create("radio/hd.png")) {
        badge->setPosition(0, 5);
        const engine::Size size = badge->getContentSize();
        engine::LabelTTF* count = engine::LabelTTF::create(std::to_string(store()->hornCount), kFont, 12);
        count->setPosition(size.width / 2, size.height / 2);
        badge->addChild(count, 0, kCountTag);
        icon->addChild(badge, 0, kBadgeTag);
    }

    layer->addChild(box, 0, kBoxTag);
    layer->addChild(icon, 0, kIconTag);
    layer->addChild(arrow, 0, kArrowTag);
    layer->addChild(menu);
    // The timer belongs to the layer and ends with it. It asks for the manager on each tick, so it
    // keeps no pointer to one.
    layer->schedule("radioTick", [](float dt) { GetRadioObject()->autoremoveext(dt); }, kLobbyTick);
    return layer.get();
}

// Clears the hint and button state that input fields share before the layer goes, so the next
// field elsewhere does not inherit them.
void GlobalRadio::ReleaseRadioLayer() {
    if (!layer) return;
    CursorTextField::setHintText("");
    CursorTextField::setInputBut(0);
    layer->removeFromParentAndCleanup(true);
    layer = nullptr;
    if (instance) instance->panelState = 0;
}

engine::Node* GlobalRadio::radioLayer() { return layer.get(); }

// Walks from panel to icon to badge to label and gives up at a missing link, so it may be called
// with no panel up, as from the table.
void GlobalRadio::updateinfo() {
    engine::Node* icon = layer ? layer->getChildByTag(kIconTag) : nullptr;
    engine::Node* badge = icon ? icon->getChildByTag(kBadgeTag) : nullptr;
    if (auto* count = dynamic_cast<engine::LabelTTF*>(badge ? badge->getChildByTag(kCountTag) : nullptr)) {
        count->setString(std::to_string(store()->hornCount));
    }
}

void GlobalRadio::menuCallBack(engine::Ref*) {
    // Turns the panel's touch handling off before the scene changes.
    set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(NetGameService::scene());
}

// panelState is 0 when closed, 1 with the input field open and 2 with the history open. The icon
// and the arrow are tested before the text area because they lie over the box. True takes the
// touch, false leaves it to others.
bool GlobalRadio::touchBegan(engine::Touch* touch, engine::Event*) {
    if (sceneFlag_ == 0 || sceneFlag_ == -2 || !layer) return false;
    engine::Node* icon = panelChild(kIconTag);
    engine::Node* box = panelChild(kBoxTag);
    auto* arrow = dynamic_cast<engine::Sprite*>(panelChild(kArrowTag));
    if (icon == nullptr || box == nullptr || arrow == nullptr) return false;
    const engine::Vec2 point = touch->getLocation();
    const bool hasHorns = store()->hornCount > 0;

    if (topLeftRect(icon, 0, 0, 0, 0).containsPoint(point)) {
        if (panelState == 0) {
            if (hasHorns) openInputField(true);
            else offerHorns(true);
        } else {
            if (panelChild(kFieldTag)) layer->removeChildByTag(kFieldTag);
            panelState = 0;
        }
        return true;
    }
    // The area grows 40 to the left and 20 downwards, while the right and top edges stay. A 30 by
    // 20 arrow with its corner at (500, 300) is hit from x 460 to 530 and from y 260 to 300.
    if (topLeftRect(arrow, -40, -20, 40, 20).containsPoint(point)) {
        if (panelState == 2) {
            closeHistory();
            panelState = panelStateBeforeHistory;
        } else {
            openHistory();
            // Saved before panelState becomes 2, so a second tap on the arrow restores the input
            // field's state if that was open.
            panelStateBeforeHistory = panelState;
            panelState = 2;
        }
        return true;
    }
    const engine::Rect boxArea = topLeftRect(box, 0, -20, -drawnSize(arrow).width, 0);
    // Takes its corner and width from the box, without the arrow's end, and its height from the
    // icon plus 20.
    const engine::Rect textArea(boxArea.origin.x, boxArea.origin.y, boxArea.size.width, drawnSize(icon).height + 20);
    if (textArea.containsPoint(point)) {
        if (panelState == 0) {
            if (hasHorns) openInputField(false);
            else offerHorns(false);
        }
        // Taken even when the field or history is open, so a tap on the box does not reach what
        // lies behind it.
        return true;
    }
    if (panelState == 2) {
        engine::Node* history = panelChild(kHistoryTag);
        // A touch on the history itself leaves it open; one elsewhere closes it and is used up by
        // that.
        if (history && topLeftRect(history, 0, 0, 0, 0).containsPoint(point)) return true;
        closeHistory();
        panelState = 0;
        return true;
    }
    return false;
}

// Replaces whatever occupies the box, a running ticker label or an older field, with a new field
// and opens the keyboard. A tap on the icon centres the field vertically and sets the button mode;
// a tap on the text hangs it from the top.
void GlobalRadio::openInputField(bool fromIcon) {
    engine::Node* box = panelChild(kBoxTag);
    engine::Node* icon = panelChild(kIconTag);
    engine::Node* arrow = panelChild(kArrowTag);
    if (panelChild(kTickerLabelTag)) layer->removeChildByTag(kTickerLabelTag);
    lineShowing = false;
    if (panelChild(kFieldTag)) layer->removeChildByTag(kFieldTag);
    const std::string placeholder = Util::a2u(kPlaceholder);
    CursorTextField* field = CursorTextField::textFieldWithPlaceHolder(placeholder, "", kFieldFont, 24, kFieldByteLimit);
    if (field == nullptr) return;
    field->setColorExtparm(2);
    CursorTextField::setHintText(placeholder);
    // The callback is a plain static function, so it finds the manager and the current field again
    // when it runs.
    CursorTextField::endcallback2 = &GlobalRadio::SpecialCallbackforradio;
    field->setTouchPriority(kFieldTouchPriority);
    const engine::Size boxSize = drawnSize(box);
    field->setRect(engine::Size(boxSize.width - drawnSize(arrow).width, boxSize.height));
    // The text starts to the right of the icon, which covers the box's left end.
    const float left = box->getPositionX() + drawnSize(icon).width + static_cast<float>(textOffsetX);
    if (fromIcon) {
        CursorTextField::setInputBut(1);
        field->setAnchorPoint(engine::Vec2(0, 0.5f));
        field->setPosition(left, box->getPositionY() - boxSize.height / 2);
    } else {
        field->setAnchorPoint(engine::Vec2(0, 1));
        field->setPosition(left, box->getPositionY() - 4);
    }
    layer->addChild(field, 0, kFieldTag);
    panelState = 1;
    field->openIME();
}

void GlobalRadio::removeInputField() {
    panelState = 0;
    if (panelChild(kFieldTag)) layer->removeChildByTag(kFieldTag);
}

// Rebuilds the list from the whole history each time, oldest line at the top. Lines are measured
// first, because the number of entries sets the height of the scrolled content.
void GlobalRadio::openHistory() {
    engine::Node* box = panelChild(kBoxTag);
    if (auto* arrow = dynamic_cast<engine::Sprite*>(panelChild(kArrowTag))) showImage(arrow, "radio/sj1.png");
    engine::Node* history = panelChild(kHistoryTag);
    if (history == nullptr) {
        history = engine::Sprite::create("radio/gbls.png");
        if (history == nullptr) return;
        history->setAnchorPoint(engine::Vec2(0, 1));
        history->setPosition(box->getPositionX(), box->getPositionY() - drawnSize(box).height);
        history->setScaleX(narrowScreen() ? 0.9f : 1);
        layer->addChild(history, 0, kHistoryTag);
    }
    history->removeAllChildrenWithCleanup(true);

    struct Entry {
        std::string first;
        std::string second;
        int type;
    };
    std::vector<Entry> entries;
    for (const RadioLine& line : getRadioQueue()) {
        // 168 bytes hold 56 characters of three bytes.
        const std::string text = cutAt(line.text, kHistoryCutBytes);
        const float width = textWidth(text, 20);
        if (width <= 0) continue;
        if (width < kHistoryLineWidth) {
            entries.push_back({text, std::string(), line.type});
        } else {
            auto [first, rest] = splitAt(text, width, kHistoryLineWidth);
            entries.push_back({first, rest, line.type});
        }
    }
    // Five entries need 5 * 70 + 35 = 385; up to three fit the visible 260, which is the least
    // height used.
    const float contentHeight = std::max(kHistoryHeight, kEntryHeight * static_cast<float>(entries.size()) + 35);
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(engine::Size(kHistoryWidth, contentHeight));
    for (std::size_t n = 0; n < entries.size(); ++n) {
        // With five entries the first has its rows at 350 and 315, the second at 280 and 245. An
        // entry of one line keeps its empty second row, so the spacing stays even.
        const float top = contentHeight - 35 - kEntryHeight * static_cast<float>(n);
        const std::pair<const std::string*, float> rows[] = {{&entries[n].first, top}, {&entries[n].second, top - 35}};
        for (const auto& [text, y] : rows) {
            engine::LabelTTF* label = engine::LabelTTF::create(*text, kFont, 20);
            label->setAnchorPoint(engine::Vec2(0, 0));
            label->setPosition(10, y);
            label->setColor(colourOf(entries[n].type));
            content->addChild(label);
        }
    }
    engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(kHistoryWidth, kHistoryHeight), content);
    scroll->setDirection(engine::ScrollViewDirection::Vertical);
    scroll->setContentSize(engine::Size(kHistoryWidth, contentHeight));
    scroll->setTouchPriority(-140);
    // The content is anchored at its bottom, so the top comes into view at 260 minus the height:
    // -125 for a height of 385.
    scroll->setContentOffset(engine::Vec2(0, kHistoryHeight - contentHeight), true);
    history->addChild(scroll);
}

void GlobalRadio::closeHistory() {
    if (auto* arrow = dynamic_cast<engine::Sprite*>(panelChild(kArrowTag))) showImage(arrow, "radio/sj.png");
    if (panelChild(kHistoryTag)) layer->removeChildByTag(kHistoryTag);
}

// --- The tickers

void GlobalRadio::autoremoveext(float) {
    if (DisplayRecord && !DisplayRecord->empty()) {
        // Clearing the flag lets PlayRadioTip past its guard, so a waiting line replaces the one
        // on show at the tick.
        lineShowing = false;
        PlayRadioTip();
        return;
    }
    if (layer2) {
        if (engine::Node* strip = layer2->getChildByTag(kStripTag)) {
            // Nothing waits: the strip goes back above its home, ready for the next drop, and is
            // hidden.
            stripHome(strip, strip->getContentSize().height + 4);
            strip->setVisible(false);
        }
        lineShowing = false;
    }
}

// Takes one line off the waiting queue and shows it. lineShowing guards against a second start,
// and each path that shows nothing must clear it again. An empty line is used up without being
// shown.
void GlobalRadio::PlayRadioTip() {
    if (lineShowing) return;
    lineShowing = true;
    if (DisplayRecord == nullptr || DisplayRecord->empty()) {
        lineShowing = false;
        return;
    }
    // Copied, since pop_front destroys the element.
    const RadioLine line = DisplayRecord->front();
    DisplayRecord->pop_front();
    if (line.text.empty()) {
        lineShowing = false;
        return;
    }
    if (layer) playInLobby(line);
    else if (layer2) playInTable(line);
}

void GlobalRadio::playInLobby(const RadioLine& line) {
    engine::Node* box = panelChild(kBoxTag);
    engine::Node* icon = panelChild(kIconTag);
    if (box == nullptr || icon == nullptr) return;
    if (panelChild(kTickerLabelTag)) layer->removeChildByTag(kTickerLabelTag);
    // Cut by GBK characters; a line GBK cannot hold (an emoji) by its UTF-8 characters.
    const std::string gbk = Util::u2a(line.text);
    std::string shown;
    if (!gbk.empty()) {
        shown = Util::a2u(Global::abbreviate(gbk, kTickerCharacters, "…"));
    } else {
        shown = NetGameHelp::getCharLegth(line.text, kTickerCharacters);
        // The ellipsis is added only when characters were cut off; getCharLegth supplies the
        // shortened text without one.
        if (NetGameHelp::my_strlen_utf8_c(line.text) > kTickerCharacters) shown += Util::a2u("…");
    }
    engine::LabelTTF* label = engine::LabelTTF::create(shown, kFont, 20);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(box->getPositionX() + drawnSize(icon).width + static_cast<float>(textOffsetX),
                       box->getPositionY() - drawnSize(box).height + 4);
    label->setColor(colourOf(line.type));
    // The label starts flat and invisible and unfolds within a second. Its actions do not remove
    // it, so the last line stays until another line or the input field takes its place.
    label->setScaleY(0.1f);
    label->setOpacity(0);
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(1), engine::ScaleTo::create(1, 1)), engine::DelayTime::create(2)));
    layer->addChild(label, 0, kTickerLabelTag);
}

void GlobalRadio::stripHome(engine::Node* strip, float raise) const {
    strip->setPosition(tickerHome_.x, tickerHome_.y + raise);
}

// Splits a line into one to three rows, puts them on a holder and drops the strip into place.
// autoremove2 then scrolls the rows, and autoremove ends the display or starts the next line.
void GlobalRadio::playInTable(const RadioLine& line) {
    engine::Node* strip = layer2->getChildByTag(kStripTag);
    if (strip == nullptr) return;
    strip->setVisible(true);
    // The old holder takes its rows and its running scroll with it.
    if (strip->getChildByTag(kHolderTag)) strip->removeChildByTag(kHolderTag);

    const std::string text = cutAt(line.text, kTableCutBytes);
    // The lines sit in the strip's own space: its scale shrinks them with it.
    const engine::Size stripSize = strip->getContentSize();
    // Leaves 16 on each side and cuts off the fraction.
    const float lineWidth = static_cast<float>(static_cast<int>(stripSize.width - 32));
    // Measured at size 24 though the labels are drawn at 20, which leaves the split rows some
    // spare width.
    const float width = textWidth(text, 24);
    std::vector<std::string> lines;
    if (width < lineWidth) {
        lines.push_back(text);
    } else {
        auto [first, rest] = splitAt(text, width, lineWidth);
        lines.push_back(first);
        const float restWidth = textWidth(rest, 24);
        if (restWidth > lineWidth) {
            auto [second, third] = splitAt(rest, restWidth, lineWidth);
            lines.push_back(second);
            lines.push_back(third);
        } else {
            lines.push_back(rest);
        }
    }
    lines.resize(std::min<std::size_t>(lines.size(), 3));
    const std::size_t count = lines.size();

    engine::Node* holder = engine::Node::create();
    holder->setContentSize(stripSize);
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->setPosition(stripSize.width / 2, stripSize.height / 2);
    layer2->lineBase = count == 2 ? 7 : 3;
    constexpr int kOffsets[] = {25, -25, -75};
    for (std::size_t i = 0; i < count; ++i) {
        engine::LabelTTF* label = engine::LabelTTF::create(lines[i], kFont, 20);
        label->setColor(colourOf(line.type));
        // The halves are whole numbers: 12, -12 and -37. Two rows stand at 19 and -5 with base 7;
        // three stand at 15, -9 and -34 with base 3, and the lower ones wait below for the scroll.
        label->setPosition(stripSize.width / 2, static_cast<float>(layer2->lineBase + kOffsets[i] / 2));
        holder->addChild(label);
    }
    strip->addChild(holder, 0, kHolderTag);

    // Starts one strip height above home; the elastic move brings it down in 4 seconds and then
    // hands over to autoremove2.
    stripHome(strip, strip->getContentSize().height);
    strip->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::MoveTo::create(4, tickerHome_)),
        engine::CallFunc::create([] { GetRadioObject()->autoremove2(); })));
    // autoremove2 needs the count after the drop has ended.
    tickerLineCount_ = count;
}

void GlobalRadio::autoremove2() {
    engine::Node* strip = layer2 ? layer2->getChildByTag(kStripTag) : nullptr;
    engine::Node* holder = strip ? strip->getChildByTag(kHolderTag) : nullptr;
    if (holder == nullptr) return;
    holder->runAction(engine::Sequence::create(
        engine::MoveBy::create(3, engine::Vec2(0, 36 * static_cast<float>(tickerLineCount_ - 1))),
        engine::CallFunc::create([] { GetRadioObject()->autoremove(); })));
}

void GlobalRadio::autoremove() {
    // A tick may have hidden the strip during the scroll; the flag is then false and nothing is
    // left to do.
    if (!lineShowing) return;
    if (DisplayRecord && !DisplayRecord->empty()) {
        // Another line is waiting, so it follows at once without hiding the strip in between.
        lineShowing = false;
        PlayRadioTip();
        return;
    }
    if (layer2) {
        if (engine::Node* strip = layer2->getChildByTag(kStripTag)) {
            stripHome(strip, strip->getContentSize().height);
            strip->setVisible(false);
        }
    }
    lineShowing = false;
}

// Builds the table strip once. A later call only updates the home position for the next drop and
// returns the same layer.
engine::Node* GlobalRadio::CreateRadioLayerForGameRun(int x, int y) {
    GlobalRadio* manager = GetRadioObject();
    bIsGame = true;
    manager->tickerHome_ = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    if (layer2) return layer2;
    layer2 = DrawLayer::create();
    // The static pointer is a bare one, so this reference keeps the layer alive when its parent
    // goes.
    layer2->retain();
    layer2->setOpacity(0);
    layer2->lineBase = 0;

    engine::Director* director = engine::Director::getInstance();
    const int w = static_cast<int>(director->getFrameSize().width);
    const int h = static_cast<int>(director->getFrameSize().height);
    const int originX = static_cast<int>(director->getVisibleOrigin().x);
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    // The clip band hides the strip while it is above its place. It is in frame pixels, with set
    // values for four widths and a scaling from 800 by 480 for the rest: at 1600 by 960, x 100 and
    // y 400 give (200, 800) and a size of 968 by 68.
    switch (w) {
    case 960: clipX = x * 960 / 800; clipY = 455; clipW = 580; clipH = 38; break;
    case 1280: clipX = x * 1280 / 800; clipY = y * 720 / 480 + 15; clipW = 774; clipH = 51; break;
    case 480: clipX = x * 320 / 480 - originX / 2 - 5; clipY = y * 320 / 480 + 5; clipW = 290; clipH = 26; break;
    case 800: clipX = x; clipY = y; clipW = 484; clipH = 34; break;
    default: clipX = w * x / 800; clipY = h * y / 480; clipW = w * 484 / 800; clipH = h * 34 / 480; break;
    }
    layer2->setClipBand(static_cast<float>(clipX), static_cast<float>(clipY), static_cast<float>(clipW),
                        static_cast<float>(clipH));
    if (DisplayRecord == nullptr) DisplayRecord = new Lines();
    layer2->setZOrder(1);
    if (engine::Sprite* strip = engine::Sprite::create("radio/srk2.png")) {
        strip->setAnchorPoint(engine::Vec2(0, 1));
        strip->setPosition(manager->tickerHome_);
        strip->setScaleX(w == 480 ? 0.9f : 1);
        // Hidden until a line arrives, when receiveLine or playInTable shows it.
        strip->setVisible(false);
        layer2->addChild(strip, 0, kStripTag);
    }
    layer2->schedule("radioTick", [](float dt) { GetRadioObject()->autoremoveext(dt); }, kTableTick);
    return layer2;
}

// Ends table mode even when no strip exists, so received lines stop going to the table's chat.
void GlobalRadio::ReleaseRadioLayerForGameRun() {
    bIsGame = false;
    if (layer2 == nullptr) return;
    layer2->removeFromParentAndCleanup(true);
    layer2->release();
    // The other methods test this pointer, so it must not outlive the release.
    layer2 = nullptr;
}

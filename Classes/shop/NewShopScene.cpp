/*
 * Shows the shop page with its header, balances and two tabs, and carries out purchases. init
 * fills the shared row lists and draws the shop tab; each list is a scroll view whose ItemLayer
 * rows are found again by tag, and switching tabs destroys one list and builds the other. A
 * purchase sends a command when the ingots suffice, and otherwise records the goods and leads to
 * SMS billing or the recharge hub. While on stage the page listens for network messages, which the
 * way back to the task screen needs. onExit empties the shared lists.
 */
#include "shop/NewShopScene.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "social/NetTask.h"
#include "lobby/WinChargeAssist.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ItemLayer.h"
#include "shop/ShopButton.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Alert.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <cstdio>
#include <new>

namespace {

// Kept outside the page so that it can be set before the page exists; backCallback reads it to
// choose where to return.
int shopEntryType = 0;
// Upper limit for either row list, enforced by append.
constexpr std::size_t kMaxRows = 20;
constexpr const char* kFont = "Arial";
constexpr float kListGap = 73;
constexpr float kContentRow = 83;
const engine::Color3B kYellow(255, 209, 0);
const engine::Color3B kBlue(65, 130, 202);
constexpr const char* kShownTab = "rankAndTask/hbg.png";
constexpr const char* kOtherTab = "rankAndTask/nbg.png";
constexpr float kTabFontSize = 28;
// Drives both the building of the tab buttons and their redrawing on a switch, so a caption or tag
// is changed in this one place.
const struct {
    const char* caption;
    int tag;
    float x;
} kTabs[] = {{"商城", NewShopScene::kShopTabTag, 575}, {"典当资产", NewShopScene::kPawnTabTag, 717}};

int selfUserId() { return NetDataManagement::shareDateMange()->selfUserId; }

// Text longer than 255 bytes is cut at the buffer's end. The arguments go through C varargs, so
// they must match the pattern and a std::string has to be passed as its c_str.
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

template <class T>
void append(std::vector<T>& rows, const T& row) {
    // At 20 rows the oldest one is dropped. Rows are bought by their place in the list, so a shop
    // table longer than 20 would shift the places and a button would buy a different row from the
    // one it shows.
    if (rows.size() >= kMaxRows) rows.erase(rows.begin());
    rows.push_back(row);
}

// Takes GBK text, converts it and places the label by its lower left corner. A label that cannot
// be created is skipped and null is returned.
engine::LabelTTF* addLabel(engine::Node* parent, const std::string& gbk, float size, engine::Vec2 at, int tag = -1,
                           engine::Color3B colour = engine::Color3B::WHITE) {
    // Left-aligned: the text starts at its anchor whatever the real font makes of its blank runs.
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(gbk), kFont, size, engine::Size(), engine::TextHAlignment::Left);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, 1, tag);
    return label;
}

engine::Sprite* stretched(const char* picture, engine::Size size, engine::Vec2 at) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite == nullptr) return nullptr;
    const engine::Size own = sprite->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(at);
    // Each axis is scaled on its own: a picture 100 wide and 4 high stretched to 800 by 2 gets the
    // factors 8 and 0.5. A zero side keeps its scale, which avoids a division by zero.
    if (own.width > 0) sprite->setScaleX(size.width / own.width);
    if (own.height > 0) sprite->setScaleY(size.height / own.height);
    return sprite;
}

engine::Sprite* vipBadge(unsigned level) {
    return engine::Sprite::create(format("rankAndTask/v%d.png", ShopRows::cappedVip(level)));
}

}  // namespace

NewShopScene* NewShopScene::create() {
    auto* layer = new (std::nothrow) NewShopScene();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* NewShopScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // updateUi finds the open page through these two tags, one on the scene and one on the layer.
    scene->setTag(kSceneTag);
    if (NewShopScene* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

void NewShopScene::setEntryType(int type) { shopEntryType = type; }

int NewShopScene::entryType() { return shopEntryType; }

// One list shared by the whole program, not one per page. init fills it, refresh rebuilds it on
// the shop tab, ItemLayer reads its size and onExit clears it. Callers get a reference, so a
// change made through it is seen everywhere.
std::vector<ListInfo>& NewShopScene::getlistQueue() {
    static std::vector<ListInfo> rows;
    return rows;
}

std::vector<ListInfoPawn>& NewShopScene::getpawnQueue() {
    static std::vector<ListInfoPawn> rows;
    return rows;
}

// Rows are appended in the order of the ShopRows table, because the list index later serves as the
// table index in buyRow.
void NewShopScene::initShopData() {
    getlistQueue().clear();
    for (int i = 0; i < ShopRows::kRowCount; ++i) append(getlistQueue(), ShopRows::build(i, ownLoginInfo()));
}

// Joins the owned counts from the data store with the gift prices from the login record. The pawn
// price and percentage depend on the VIP level at this moment. Car, house, plane is the order that
// setPawnCounts, refresh and the pawn commands in ItemLayer rely on.
void NewShopScene::initPawnData() {
    const _LOGININ_INFO& info = ownLoginInfo();
    const NetDataManagement* store = NetDataManagement::shareDateMange();
    const struct {
        const char* picture;
        int count;
        std::int32_t price;
    } gifts[] = {{"newshop/qc.png", store->carCount, info.gift_car},
                 {"newshop/fz.png", store->houseCount, info.gift_house},
                 {"newshop/hb.png", store->planeCount, info.gift_plane}};
    getpawnQueue().clear();
    for (const auto& gift : gifts) {
        ListInfoPawn row;
        row.picture = gift.picture;
        row.count = gift.count;
        row.giftPrice = gift.price;
        row.pawnPrice = ShopRows::pawnPrice(gift.price, info.vip_level, info.is_vip);
        row.percentage = ShopRows::pawnPercentage(info.vip_level);
        append(getpawnQueue(), row);
    }
}

// Updates the rows' data but no label; refresh writes the labels from the store's own counts. The
// data matters too, because the pawn button sends its command only when the row's count is above
// 0. With an empty list nothing happens.
void NewShopScene::setPawnCounts(int cars, int houses, int planes) {
    const int counts[] = {cars, houses, planes};
    std::vector<ListInfoPawn>& rows = getpawnQueue();
    for (std::size_t i = 0; i < rows.size() && i < 3; ++i) rows[i].count = counts[i];
}

bool NewShopScene::init() {
    ShoppingFeelogic::GetFeeObject()->SendFeeCommand(ShoppingFeelogic::ShopInfo);
    tab = 0;
    setKeypadEnabled(true);
    // Both lists must be filled before drawshop, or later drawpawn, lays out the rows it finds in
    // them.
    initShopData();
    initPawnData();
    if (!LayerColor::initWithColor(engine::Color4B(7, 66, 117, 255))) return false;
    setTouchEnabled(true);
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    if (engine::Sprite* top = engine::Sprite::create("mainSub/bsc_01.png")) {
        top->setAnchorPoint(engine::Vec2(0, 1));
        top->setPosition(origin.x, origin.y + visible.height);
        addChild(top);
    }
    buildHeader();
    drawshop();
    return true;
}

// Lays the header out from left to right: the back button at the visible edge, the portrait frame
// after it, then the ingot and coin lines. A picture that fails to load is left out; without the
// frame the portrait, badge and balances are missing too.
void NewShopScene::buildHeader() {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const float top = origin.y + director->getVisibleSize().height;
    const _LOGININ_INFO& info = ownLoginInfo();

    engine::MenuItemSprite* back = ShopButton::create("mainSub/bsc_26.png", nullptr, "", 24,
                                                      [this](engine::Ref* sender) { backCallback(sender); });
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 2, kMenuTag);
    // Tracks the right edge of what has been placed. With a back button 80 wide the frame starts
    // 90 to the right of the visible origin, without one 10.
    float right = origin.x;
    if (back) {
        back->setAnchorPoint(engine::Vec2(0, 1));
        back->setPosition(origin.x, top);
        menu->addChild(back, 0, kBackTag);
        right += back->getContentSize().width;
    }
    if (engine::Sprite* header = engine::Sprite::create("mainfaceNew/headb.png")) {
        header->setAnchorPoint(engine::Vec2(0, 1));
        header->setPosition(right + 10, top - 3);
        addChild(header, 1, kHeaderTag);
        const engine::Size size = header->getContentSize();
        if (PersonImage* head = PersonImage::create()) {
            head->updateImage(info.image_id, info.sex, info.user_id, PersonImage::kNoSeat, false);
            head->setAnchorPoint(engine::Vec2(0, 0));
            head->setPosition(3, 3);
            const float width = head->getContentSize().width;
            // Adding 10 to the divisor leaves a margin: in a frame 100 wide a portrait of 190 is
            // scaled by 0.5 to 95. It also keeps the divisor above zero.
            head->setScale(size.width / (width + 10));
            header->addChild(head);
        }
        if (info.is_vip) {
            if (engine::Sprite* badge = vipBadge(info.vip_level)) {
                badge->setAnchorPoint(engine::Vec2(1, 0));
                badge->setPosition(size.width, 0);
                header->addChild(badge, 1, kBadgeTag);
            }
        }
        const float x = header->getPosition().x + size.width + 10;
        // The frame hangs from its top left corner, so its lower edge is its y less its height.
        const float bottom = header->getPosition().y - size.height;
        if (engine::Sprite* ingot = engine::Sprite::create("shopping/yb.png")) {
            ingot->setAnchorPoint(engine::Vec2(0, 0));
            ingot->setPosition(x, bottom + 40);
            addChild(ingot, 1);
        }
        if (engine::Sprite* gold = engine::Sprite::create("shopping/gold.png")) {
            gold->setAnchorPoint(engine::Vec2(0, 0));
            gold->setPosition(x, bottom);
            addChild(gold, 1);
        }
        // Both labels start empty and must exist before writeBalances, which looks them up by tag
        // and fills them in.
        addLabel(this, "", 20, engine::Vec2(x + 32, bottom + 40), kIngotLabelTag);
        addLabel(this, "", 20, engine::Vec2(x + 32, bottom), kCoinLabelTag);
        writeBalances();
    }
    for (const auto& entry : kTabs) {
        // The shop tab starts with the highlighted picture because init sets tab to 0 and draws
        // the shop list.
        const char* picture = entry.tag == kShopTabTag ? kShownTab : kOtherTab;
        engine::MenuItemSprite* item = ShopButton::create(picture, nullptr, entry.caption, kTabFontSize,
                                                          [this](engine::Ref* sender) { menuCallback(sender); });
        if (item == nullptr) continue;
        item->setPosition(entry.x - origin.x, 440 - origin.y);
        menu->addChild(item, 0, entry.tag);
    }
}

void NewShopScene::writeBalances() {
    const _LOGININ_INFO& info = ownLoginInfo();
    if (auto* ingots = dynamic_cast<engine::LabelTTF*>(getChildByTag(kIngotLabelTag)))
        ingots->setString(format(" %d", info.ingot));
    // From 10000000 upwards coins are shown in units of ten thousand with the remainder dropped:
    // 12345678 becomes 1234W, while 9999999 is written in full.
    if (auto* coins = dynamic_cast<engine::LabelTTF*>(getChildByTag(kCoinLabelTag)))
        coins->setString(info.coin >= 10000000 ? format(" %dW", info.coin / 10000) : format(" %d", info.coin));
}

engine::ScrollView* NewShopScene::makeList(int tag, float contentHeight) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::ScrollView* list = engine::ScrollView::create(engine::Size(win.width, win.height - kListGap));
    if (list == nullptr) return nullptr;
    list->setDirection(engine::ScrollViewDirection::Vertical);
    list->setPosition(0, 0);
    list->setContentSize(engine::Size(win.width, contentHeight));
    // Content coordinates run upwards from the bottom, so this offset brings the top of the
    // content to the top of the view. With a view 407 high and content of 913 it is -506; content
    // shorter than the view gets a positive offset and still starts at the top.
    list->setContentOffset(engine::Vec2(0, list->getViewSize().height - contentHeight));
    addChild(list, 0, tag);
    return list;
}

void NewShopScene::drawshop() {
    const std::vector<ListInfo>& rows = getlistQueue();
    // One extra row height leaves room for the row that is open, which needs 80 more. Ten rows
    // give 83 * 10 + 83 = 913.
    const float contentHeight = kContentRow * static_cast<float>(rows.size()) + kContentRow;
    engine::ScrollView* list = makeList(kShopListTag, contentHeight);
    if (list == nullptr) return;
    const float originY = engine::Director::getInstance()->getVisibleOrigin().y;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ItemLayer* item = createItem(rows[i]);
        if (item == nullptr) continue;
        // The index is the row's place in the table, counted from 0, while its tag is one higher.
        // drawExpandItem and switchItem add that one when they look a row up.
        item->place(static_cast<int>(i), list, this,
                    engine::Vec2(0, contentHeight - kRowHeight * static_cast<float>(i + 1) - originY));
        list->addChild(item, 0, static_cast<int>(i) + 1);
    }
    // Opens the first row. This must follow the loop, since opening moves down only those rows
    // that are already in the list.
    drawExpandItem(0, static_cast<int>(rows.size()));
}

// Builds a shop row closed, with its texts, hidden description, marker and buy button. Pictures
// that fail to load are left out. The caller still has to place the row, which is what connects it
// to the list and page.
ItemLayer* NewShopScene::createItem(const ListInfo& info) {
    ItemLayer* item = ItemLayer::create(engine::Color4B(0, 0, 0, 0), kRowWidth, kRowHeight);
    if (item == nullptr) return nullptr;
    // Elements on the left add the visible origin's x and those on the right subtract it. With an
    // origin of 20 the icon sits at x 72 and the price at 489.
    const float left = engine::Director::getInstance()->getVisibleOrigin().x;
    if (engine::Sprite* fill = stretched("newshop/fill2.png", engine::Size(kRowWidth, kRowHeight), {0, 0}))
        item->addChild(fill, 0, 46);
    if (engine::Sprite* line = stretched("newshop/line.png", engine::Size(kRowWidth, 2), {0, 0})) item->addChild(line, 0, 45);
    if (engine::Sprite* icon = engine::Sprite::create(info.icon)) {
        icon->setPosition(52 + left, 40);
        item->addChild(icon, 1, 36);
        static const char* const kBadges[] = {"", "newshop/recomand.png", "newshop/hot.png", "newshop/super.png"};
        // Badge 0 means none; the range check also keeps a stray value from indexing past the
        // table.
        if (info.badge >= 1 && info.badge <= 3) {
            if (engine::Sprite* badge = engine::Sprite::create(kBadges[info.badge])) {
                badge->setAnchorPoint(engine::Vec2(0, 0));
                icon->addChild(badge);
            }
        }
    }
    const bool vipRow = info.goodsKind > 0;
    // The offer layout has two more labels, the login bonus and the coin amount, and slightly
    // different positions. It needs both a goods kind above 0 and the offer flag.
    const bool offerLayout = vipRow && info.vipOffer;
    addLabel(item, info.name, 20, engine::Vec2((offerLayout || !vipRow ? 104 : 103) + left, 50), 37, kYellow);
    if (offerLayout) addLabel(item, info.loginBonus, 20, engine::Vec2(178 + left, 50), 38);
    addLabel(item, info.bonus, 20, engine::Vec2(104 + left, 17), 39);
    if (offerLayout) addLabel(item, info.coinAmount, 24, engine::Vec2(164 + left, 15), 40, kYellow);
    const float middle = 509 - left;
    // Tag 38 belongs to the login bonus in the offer layout and to the price otherwise, so the
    // price takes 41 there to keep the tags distinct.
    addLabel(item, info.price, 20, engine::Vec2(middle, offerLayout ? 51 : 50), offerLayout ? 41 : 38);
    const std::string perIngot = ShopRows::coinsPerIngotText(info.coinsPerIngot);
    if (!perIngot.empty()) addLabel(item, perIngot, 20, engine::Vec2(middle - 10, 17), kCoinsPerIngotTag);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The label's height of 80 equals ItemLayer::kExpansion, so it fills the space that opening
    // the row creates. It stays at the row's bottom because toggle leaves the child with this tag
    // in place.
    engine::LabelTTF* description = engine::LabelTTF::create(Util::a2u(info.description), kFont, 16,
                                                             engine::Size(win.width, 80), engine::TextHAlignment::Left);
    if (description) {
        description->setAnchorPoint(engine::Vec2(0, 0));
        description->setPosition(0, 0);
        description->setVisible(false);
        item->addChild(description, 1, ItemLayer::kDescriptionTag);
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(engine::Menu::kDefaultPriority + 1);
    item->addChild(menu, 2, ItemLayer::kMenuTag);
    // The marker has no callback of its own. A tap on the row reaches it through touchEnded,
    // drawExpandItem and switchItem, which passes it as the sender to menuCallback.
    if (engine::MenuItemSprite* marker = ShopButton::create("newshop/x.png", nullptr, "", 0, nullptr)) {
        marker->setPosition(450, 14);
        menu->addChild(marker, 0, ItemLayer::kMarkerTag);
    }
    // The callback holds the row as a plain pointer. The button is a descendant of that same row,
    // so a counted reference would make the two keep each other alive.
    if (engine::MenuItemSprite* buy = ShopButton::create("gameRunning/game-l.png", nullptr, "购买", 24,
                                                         [item](engine::Ref* sender) { item->menuCallback(sender); })) {
        buy->setPosition(728 - left, 38);
        menu->addChild(buy, 0, ItemLayer::kBuyTag);
    }
    return item;
}

// Keeps at most one row open. If row 0 is open and row 2 is tapped, row 0 closes and the rows
// below it move up 80, then row 2 opens and the rows below it move down 80. A tap on the open row
// finds no other one and simply closes it.
void NewShopScene::drawExpandItem(int row, int count) {
    auto* list = dynamic_cast<engine::ScrollView*>(getChildByTag(kShopListTag));
    if (list == nullptr) return;
    for (int i = 0; i < count; ++i) {
        auto* other = dynamic_cast<ItemLayer*>(list->getContainer()->getChildByTag(i + 1));
        if (i != row && other && other->expanded()) {
            switchItem(list, i);
            // No second open row can follow, so the search ends here.
            break;
        }
    }
    switchItem(list, row);
}

// Toggles a row by acting as if its marker had been pressed. A row without a menu or marker is
// left alone.
void NewShopScene::switchItem(engine::ScrollView* list, int row) {
    if (list == nullptr) return;
    auto* item = dynamic_cast<ItemLayer*>(list->getContainer()->getChildByTag(row + 1));
    engine::Node* menu = item ? item->getChildByTag(ItemLayer::kMenuTag) : nullptr;
    engine::Node* marker = menu ? menu->getChildByTag(ItemLayer::kMarkerTag) : nullptr;
    if (marker) item->menuCallback(marker);
}

void NewShopScene::shiftRowsAfter(int row, float dy) {
    auto* list = dynamic_cast<engine::ScrollView*>(getChildByTag(kShopListTag));
    if (list == nullptr) return;
    // Rows are chosen by their index, not their position, so the order of the children does not
    // matter. A positive dy moves the later rows down, a negative one up.
    for (engine::Node* child : list->getContainer()->getChildren()) {
        auto* item = dynamic_cast<ItemLayer*>(child);
        if (item && item->index() > row) item->moveDown(dy);
    }
}

// Tries the means of payment in turn: ingots already owned, then SMS for the rows that allow it,
// then the recharge hub by way of an alert. The purchase event is recorded before any of them, so
// it counts attempts and not completed purchases.
void NewShopScene::buyRow(int row, ItemLayer* owner) {
    if (row < 0 || row >= ShopRows::kRowCount) return;
    const ShopRows::Row& spec = ShopRows::row(row);
    const int ingots = ownLoginInfo().ingot;
    platform::Analytics::event(spec.event, {{"good_id", spec.goodsCode}, {"good_fee", std::to_string(spec.price)}});
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    if (ingots >= spec.price) {
        fee->SendFeeCommand(static_cast<ShoppingFeelogic::COMMANDTYPE>(spec.command));
        return;
    }
    // Recorded before any recharge path is taken, because the payment dialogs read the goods code
    // from the fee object when they are built or when they pay.
    fee->goods_id = spec.goodsCode;
    // Rows outside this set never ask for an SMS channel and go straight to the tip box.
    const bool sms = row == 0 || row == 1 || row == ShopRows::kCardCounterRow || row == ShopRows::kHornRow;
    if (!sms) {
        PopTipBox(ingots, spec.price);
        return;
    }
    ChargeHuafei* billing = ChargeHuafei::create();
    if (billing == nullptr) return;
    const int answer = billing->IsHasFeeChanel(spec.price);
    // Only the first row pays the higher SMS price offered instead of its own; every other
    // answer, "NULL" included, offers the other channels.
    int yuan = 0;
    if (answer == ChargeHuafei::kOffered) yuan = spec.price;
    // Answers above 100 are divided by 100 with the fraction dropped, so 600 bills 6. For other
    // rows such an answer leaves yuan at 0 and leads to the alert.
    if (row == 0 && answer > 100) yuan = answer / 100;
    if (yuan > 0) {
        ChargeHuafei::FeeNativeEntry(yuan, selfUserId(), spec.goodsCode);
        return;
    }
    // The row is the alert's delegate with tag 0, and its touchInCanleButton opens the recharge
    // hub for that tag.
    ChargeHuafei::showNoChannelAlert(engine::Director::getInstance()->getRunningScene(), "没有短信通道，请选择其他方式充值!",
                                     owner, 0, Alert::kDefaultTouchPriority);
}

void NewShopScene::PopTipBox(int ingots, int price) {
    Alert* alert = Alert::create();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (alert == nullptr || running == nullptr) return;
    // With 12 ingots and a price of 30 the text says that 18 are missing, that 18 yuan must be
    // spent, and names the 30 yuan pack. The only caller has already checked that the ingots fall
    // short.
    const int missing = price - ingots;
    alert->setContent(format("您有%d枚元宝，购买该商品还差%d枚元宝，一块钱兑换一元宝，请花费%d元购买%d元大礼包!", ingots, missing,
                             missing, price));
    alert->setSureTile("确定");
    alert->setCloseItemPath("gameOver/close.png", "gameOver/close.png");
    alert->alertDelegate = this;
    // The tag comes back in touchInSureButton, where it tells this box apart from other alerts.
    alert->setTag(kTipBoxTag);
    alert->bulidTheAlert();
    running->addChild(alert);
}

void NewShopScene::EntryChargeScene() {
    ChargeFirst::setEntryType(0);
    // Pushed rather than replaced, so the shop stays on the scene stack beneath the hub. The entry
    // type is set first, before the hub is created.
    engine::Director::getInstance()->pushScene(ChargeFirst::scene2());
}

void NewShopScene::touchInSureButton(int tag) {
    if (tag == kTipBoxTag) EntryChargeScene();
}

void NewShopScene::backCallback(engine::Ref*) {
    switch (shopEntryType) {
    case 3: {
        // For entry type 3 only a request is sent and the page stays open; netCallback changes the
        // scene once the answer arrives.
        Req_S_ZJH_CLIENT_TASK_CHECK request;
        request.set_user_id(static_cast<std::uint32_t>(ownLoginInfo().user_id));
        BSDSocketTest::sendMsg(SubCmd::TaskCheck, CMD_LOAD, &request);
        break;
    }
    case 7:
        engine::Director::getInstance()->replaceScene(WinChargeAssist::scene());
        break;
    default:
        GlobalRadio::set_scene_flag(1);
        engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
        break;
    }
}

// Receives each message posted under the shared notification name and reacts only to the task
// answer. One that cannot be parsed leaves the page as it is.
void NewShopScene::netCallback(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    if (frame.m_type != SubCmd::TaskCheck) return;
    Ans_S_ZJH_CLIENT_TASK_CHECK answer;
    if (!ReceivedMessage::parse(frame, answer)) return;
    GlobalRadio::set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(NetTask::scene(answer));
}

// The observer is added here and removed in onExit, so the page gets messages only while it is on
// stage.
void NewShopScene::onEnter() {
    LayerColor::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &NewShopScene::netCallback,
                                                           TreatyAnalysis::kNotification);
}

void NewShopScene::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    // The lists outlive the page and are emptied with it, so stale rows are not carried on. init
    // fills both again, and refresh the shop rows.
    getlistQueue().clear();
    getpawnQueue().clear();
    LayerColor::onExit();
}

// Can be called from anywhere: it does nothing unless the running scene is the shop's, which also
// means that a shop lying beneath a pushed scene is not refreshed.
void NewShopScene::updateUi() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr || running->getTag() != kSceneTag) return;
    if (auto* page = dynamic_cast<NewShopScene*>(running->getChildByTag(kTag))) page->refresh();
}

// Brings badge, balances and the visible tab in line with the current login data. The shop tab is
// rebuilt whole, so it returns to the top with the first row open. The pawn tab only has its
// counts rewritten and keeps its scroll position.
void NewShopScene::refresh() {
    const _LOGININ_INFO& info = ownLoginInfo();
    if (engine::Node* header = getChildByTag(kHeaderTag)) {
        auto* badge = dynamic_cast<engine::Sprite*>(header->getChildByTag(kBadgeTag));
        const int level = ShopRows::cappedVip(info.vip_level);
        if (badge && level != 0) {
            // An existing badge keeps its node and takes over the texture of a temporary sprite.
            if (engine::Sprite* picture = vipBadge(info.vip_level)) badge->setTexture(picture->getTexture());
        } else if (badge == nullptr && info.vip_level != 0) {
            if (engine::Sprite* added = vipBadge(info.vip_level)) {
                added->setAnchorPoint(engine::Vec2(1, 0));
                added->setPosition(header->getContentSize().width, 0);
                header->addChild(added, 1, kBadgeTag);
            }
        }
    }
    writeBalances();
    if (tab == 0) {
        // The rows are built from the login record, so the data must be renewed before the list is
        // drawn from it.
        initShopData();
        removeChildByTag(kShopListTag);
        drawshop();
        return;
    }
    const NetDataManagement* store = NetDataManagement::shareDateMange();
    const int counts[] = {store->carCount, store->houseCount, store->planeCount};
    auto* list = dynamic_cast<engine::ScrollView*>(getChildByTag(kPawnListTag));
    for (int i = 0; list && i < 3; ++i) {
        // Gift rows carry the tags 21 to 23; 20 is the explanation row, which has no count to
        // update.
        engine::Node* row = list->getContainer()->getChildByTag(21 + i);
        if (row == nullptr) continue;
        if (auto* count = dynamic_cast<engine::LabelTTF*>(row->getChildByTag(kCountTag)))
            count->setString(format("%d", counts[i]));
        engine::Node* menu = row->getChildByTag(ItemLayer::kPawnMenuTag);
        auto* button = menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(ItemLayer::kPawnButtonTag)) : nullptr;
        if (button && counts[i] == 0) button->setEnabled(false);
    }
}

void NewShopScene::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    const int wanted = item->getTag() == kShopTabTag ? 0 : 1;
    // A tap on the tab already shown is ignored, which keeps the list's scroll position and its
    // open row.
    if (wanted == tab) return;
    engine::Node* menu = getChildByTag(kMenuTag);
    for (const auto& entry : kTabs) {
        auto* tabItem = menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(entry.tag)) : nullptr;
        // True for the shop entry when the shop is wanted and for the pawn entry when it is not,
        // so exactly one tab is highlighted.
        const bool shown = (entry.tag == kShopTabTag) == (wanted == 0);
        ShopButton::setPicture(tabItem, shown ? kShownTab : kOtherTab, entry.caption, kTabFontSize);
    }
    tab = wanted;
    if (tab == 0) {
        // The list being left is removed, not hidden. Methods that look a list up by tag therefore
        // find only the one on show and do nothing for the other.
        removeChildByTag(kPawnListTag);
        drawshop();
    } else {
        removeChildByTag(kShopListTag);
        drawpawn();
    }
}

// Places the explanation at index 0 and the gifts from index 1. ItemLayer::menuCallback2 depends
// on this: index 0 means upgrade, and 1 to 3 choose the gift to pawn.
void NewShopScene::drawpawn() {
    const std::vector<ListInfoPawn>& rows = getpawnQueue();
    const float contentHeight = kContentRow * static_cast<float>(rows.size());
    engine::ScrollView* list = makeList(kPawnListTag, contentHeight);
    if (list == nullptr) return;
    const float originY = engine::Director::getInstance()->getVisibleOrigin().y;
    if (ItemLayer* explanation = createPawnItemExt()) {
        explanation->place(0, list, this, engine::Vec2(0, contentHeight - kRowHeight - originY));
        list->addChild(explanation, 0, 20);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ItemLayer* item = createPawnItem(rows[i]);
        if (item == nullptr) continue;
        const int index = static_cast<int>(i) + 1;
        item->place(index, list, this, engine::Vec2(0, contentHeight - kRowHeight * static_cast<float>(index + 1) - originY));
        // Tags start at 21 here, in step with the lookup in refresh.
        list->addChild(item, 0, 20 + index);
    }
}

// Builds the row that explains the pawn rate and offers the VIP upgrade. The run of blanks in the
// sentence is a gap, which a separate yellow label with the level is laid over.
ItemLayer* NewShopScene::createPawnItemExt() {
    ItemLayer* item = ItemLayer::create(engine::Color4B(0, 0, 0, 0), kRowWidth, kRowHeight);
    if (item == nullptr) return nullptr;
    const float left = engine::Director::getInstance()->getVisibleOrigin().x;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const unsigned level = ownLoginInfo().vip_level;
    if (engine::Sprite* fill = stretched("newshop/fill2.png", engine::Size(kRowWidth, kRowHeight), {0, 0})) item->addChild(fill);
    if (engine::Sprite* line = stretched("newshop/line.png", engine::Size(kRowWidth, 2), {0, 0})) item->addChild(line, 0, 45);
    const std::string text = format(
        "您目前是         级玩家，可通过典当获得礼物价格%d%%的金币，VIP等\n级越高，获得的金币越多，最高可获得95%%的金币",
        ShopRows::pawnPercentage(level));
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(text), kFont, 20, engine::Size(win.width - 120, 80),
                                                       engine::TextHAlignment::Left);
    if (label) {
        label->setPosition(win.width / 2 - 50 + left, 20);
        // This text shares its tag with the count labels of the gift rows. refresh does not
        // overwrite it, because it starts at the row after this one.
        item->addChild(label, 1, kCountTag);
    }
    // Half the text's width is taken from its centre to get the left edge, and 80 more reaches the
    // gap. With a window 800 wide and an origin of 0 that is 350 - 340 + 80 = 90. A level above
    // the maximum is shown as VIP0.
    addLabel(item, format("VIP%d", level > ShopRows::kMaxVip ? 0 : level), 20,
             engine::Vec2(win.width / 2 - 50 + left - (win.width - 120) / 2 + 80, 40), -1, engine::Color3B(255, 255, 0));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    item->addChild(menu, 2, ItemLayer::kPawnMenuTag);
    if (engine::MenuItemSprite* upgrade = ShopButton::create("gameRunning/huanzhuo.png", nullptr, "升级VIP", 24,
                                                             [item](engine::Ref* sender) { item->menuCallback2(sender); })) {
        upgrade->setPosition(728 - left, 38);
        menu->addChild(upgrade, 0, ItemLayer::kPawnButtonTag);
    }
    return item;
}

// Builds one gift row with three columns, each a blue heading above a yellow value: the count, the
// gift price and the pawn price.
ItemLayer* NewShopScene::createPawnItem(const ListInfoPawn& info) {
    ItemLayer* item = ItemLayer::create(engine::Color4B(0, 0, 0, 0), kRowWidth, kRowHeight);
    if (item == nullptr) return nullptr;
    const float left = engine::Director::getInstance()->getVisibleOrigin().x;
    if (engine::Sprite* line = stretched("newshop/line.png", engine::Size(kRowWidth, 2), {0, 0})) item->addChild(line, 0, 45);
    if (engine::Sprite* gift = engine::Sprite::create(info.picture)) {
        gift->setPosition(81 + left, 36);
        item->addChild(gift);
    }
    addLabel(item, "数量", 25, engine::Vec2(183, 42), -1, kBlue);
    // Of the three values only the count is tagged, since it is the only one that refresh rewrites
    // in place.
    addLabel(item, format("%d", info.count), 25, engine::Vec2(183, 10), kCountTag, kYellow);
    addLabel(item, "礼物价格", 25, engine::Vec2(300, 42), -1, kBlue);
    addLabel(item, ShopRows::pawnMoneyText(info.giftPrice), 24, engine::Vec2(300, 10), -1, kYellow);
    addLabel(item, "典当价格", 25, engine::Vec2(450, 42), -1, kBlue);
    addLabel(item, ShopRows::pawnMoneyText(info.pawnPrice), 24, engine::Vec2(450, 10), -1, kYellow);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    item->addChild(menu, 2, ItemLayer::kPawnMenuTag);
    if (engine::MenuItemSprite* pawn = ShopButton::create("gameRunning/zb-01.png", "gameRunning/zb_1.png", "典当", 24,
                                                          [item](engine::Ref* sender) { item->menuCallback2(sender); })) {
        pawn->setPosition(728 - left, 38);
        // Nothing owned means nothing to pawn, so the button starts disabled at a count of 0.
        pawn->setEnabled(info.count != 0);
        menu->addChild(pawn, 0, ItemLayer::kPawnButtonTag);
    }
    return item;
}

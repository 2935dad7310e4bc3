/*
 * Builds the shop page: a header with the player's head, ingots and coins, and below it one panel
 * that holds either the buy list or the pawnshop. A tap in either tab becomes a ShoppingFeelogic
 * request; when the balance is too low for a purchase, the tap leads to a phone charge or an alert
 * instead. The page changes no balance itself: it draws what ownLoginInfo() and NetDataManagement
 * hold, and updatedata() redraws those values on the page on stage. init() fills giftRecords
 * before a panel is built, because the pawnshop rows index it directly. The entry type, the shown
 * tab and the page on stage are file-level state shared by the static methods.
 */
#include "shop/ShoppingScene.h"

#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "social/NetTask.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"
#include "widgets/PersonImage.h"

#include <cstdio>
#include <iterator>
#include <new>

namespace {

// Kept outside the page, so it can be set before a page exists and is still there when back()
// reads it. The value 3 makes back() open NetTask; other values lead to MainFaceNew.
int entryFlag = 0;
// The tab last requested: 1 is the buy list, 2 the pawnshop. showTabs() sets it before creating
// the panel, so it can name a tab whose panel picture did not load.
int shownTab = 1;
// The page between its onEnter() and onExit(), or null. The pointer does not own the page; it only
// lets the static updatedata() find it.
ShoppingScene* onStage = nullptr;

constexpr const char* kFont = "Helvetica-Bold";
const engine::Color3B kNameColour(37, 137, 203);
// Index of the last entry of kBuyRows, the one row priced in coins. The button caption, the
// balance test and the choice of alert all compare with it, so it has to follow that row if the
// table is reordered.
constexpr int kHornRow = 8;
constexpr int kHornCoins = 4000;

struct BuyRow {
    const char* name;
    int price;  // ingots; coins for the horn row
    ShoppingFeelogic::COMMANDTYPE command;
    // A positive amount is handed to ChargeHuafei::FeeNativeEntry when the player has too few
    // ingots. It equals the row's price in the rows that have one.
    int smsYuan;  // 0: the tip box
    const char* goodsCode;
};
// The index in this table is also the number in the picture name "shopping/coin_%d.png" and the
// tag of the buy button, which buyPropCallBack() uses to find the row again. Inserting or moving a
// row therefore shifts the pictures too.
constexpr BuyRow kBuyRows[] = {
    {"20000金币", 2, ShoppingFeelogic::BuyCoins2W, 2, "009"},
    {"60000金币", 6, ShoppingFeelogic::BuyCoins6W, 6, "010"},
    {"大喇叭20个", 2, ShoppingFeelogic::BuyBigHorn, 2, "014"},
    {"记牌器7天（重复购买，时间累计）", 6, ShoppingFeelogic::BuyCardCounter, 6, "007"},
    {"100000金币", 10, ShoppingFeelogic::BuyCoins10W, 10, "011"},
    {"200000金币", 20, ShoppingFeelogic::BuyCoins20W, 0, "004"},
    {"500000金币", 50, ShoppingFeelogic::BuyCoins50W, 0, "005"},
    {"1000000金币", 100, ShoppingFeelogic::BuyCoins100W, 0, "006"},
    // Sold for coins: it buys the horns it shows.
    {"大喇叭2个", kHornCoins, ShoppingFeelogic::BuyCoinBigHorn, 0, "006"},
};

constexpr const char* kPreloads[] = {
    "gameRunning/all_bg2.png", "shopping/scbj-1.png", "shopping/headkuang.png", "shopping/yb.png",
    "shopping/fh.png",         "shopping/fh-01.png",  "newzhujiemian/scBg.png", "shopping/hang.png",
    "shopping/an1.png",        "shopping/an1-01.png", "shopping/cz.png",        "shopping/cz-01.png",
    "shopping/scbj-3.png",     "shopping/hqyb.png",   "shopping/svyb.png",      "shopping/svyb-01.png",
    "shopping/guanbi.png",
};

// Indexed by the current VIP level, so entry 0 speaks of level one. Level 9 has no entry, and
// pawnshopUI() shows a fixed text for it.
constexpr const char* kNextLevel[] = {"vip等级一典当%d金币", "vip等级二典当%d金币", "vip等级三典当%d金币",
                                      "vip等级四典当%d金币", "vip等级五典当%d金币", "vip等级六典当%d金币",
                                      "vip等级七典当%d金币", "vip等级八典当%d金币", "vip等级九典当%d金币"};

// Formats into a 256-byte buffer; snprintf cuts a longer result at 255 bytes. The arguments go
// through C varargs, so they must match the pattern, and a std::string has to be passed as
// c_str().
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// Returns null when the text node cannot be created, otherwise the node already added to the
// parent. A tag is needed only for labels that updatedata() looks up later.
engine::LabelTTF* label(engine::Node* parent, const std::string& gbk, float size, engine::Vec2 at, int tag = -1,
                        engine::Color3B colour = engine::Color3B::WHITE) {
    engine::LabelTTF* text = engine::LabelTTF::create(Util::a2u(gbk), kFont, size);
    if (text == nullptr) return nullptr;
    text->setPosition(at);
    text->setColor(colour);
    parent->addChild(text, 1, tag);
    return text;
}

// Returns null if either picture is missing, so callers check the result before placing it. The
// item is not yet in a menu; the caller adds it to one.
engine::MenuItemSprite* button(const char* normal, const char* pressed, const std::string& caption, float size,
                               engine::MenuCallback callback) {
    engine::Sprite* up = engine::Sprite::create(normal);
    engine::Sprite* down = engine::Sprite::create(pressed);
    if (up == nullptr || down == nullptr) return nullptr;
    // Each face gets a label of its own, since a node can have only one parent and the caption has
    // to show in both the normal and the pressed state.
    for (engine::Sprite* face : {up, down}) {
        if (caption.empty()) continue;
        if (engine::LabelTTF* text = engine::LabelTTF::create(Util::a2u(caption), kFont, size)) {
            text->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
            face->addChild(text);
        }
    }
    return engine::MenuItemSprite::create(up, down, std::move(callback));
}

}  // namespace

// If the page cannot be created, the scene is still returned, without the page in it.
engine::Scene* ShoppingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ShoppingScene* page = create()) scene->addChild(page, 0, kTag);
    return scene;
}

// The page is autoreleased on success, so a caller that wants to keep it must add it to a parent
// or retain it. A failed init() deletes it here.
ShoppingScene* ShoppingScene::create() {
    auto* page = new (std::nothrow) ShoppingScene();
    if (page && page->init()) {
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

void ShoppingScene::setEntryType(int type) { entryFlag = type; }

int ShoppingScene::getEntryType() { return entryFlag; }

int ShoppingScene::currentTab() { return shownTab; }

// Coins paid for a gift of the given base value. Level 0 pays the value itself, levels 1 to 8 pay
// 1.2 to 1.9 times in steps of 0.1, and level 9 pays double; other levels give 0. For a value of
// 1000 that is 1000 at level 0, 1200 at level 1, 1900 at level 8 and 2000 at level 9. The fraction
// is dropped.
int ShoppingScene::payout(int value, int vipLevel) {
    const float whole = static_cast<float>(value);
    if (vipLevel == 0) return value;
    if (vipLevel >= 1 && vipLevel <= 8)
        return static_cast<int>((whole + whole) * static_cast<float>(0.55 + 0.05 * vipLevel));
    if (vipLevel == 9) return static_cast<int>(whole + whole);
    return 0;
}

void ShoppingScene::loadingResource(engine::Ref* target, LoadedCallback loaded, int* count) {
    // The total, 17 pictures, is stored before the first load is queued, so the caller's counter
    // is ready whenever a callback comes. The callbacks carry no picture name; the caller can only
    // count them.
    if (count) *count = static_cast<int>(std::size(kPreloads));
    for (const char* picture : kPreloads) {
        engine::TextureCache::getInstance()->addImageAsync(
            picture, [loaded](engine::Texture2D*) {
                if (loaded) loaded();
            },
            target);
    }
}

bool ShoppingScene::init() {
    const NetDataManagement* store = NetDataManagement::shareDateMange();
    const _LOGININ_INFO& info = ownLoginInfo();
    // Car, plane, house is the order that kSales and the counts in updatedata() rely on, as they
    // match by index. The last two gifts have no price or count, and the pawnshop lists only the
    // first three.
    const struct {
        const char* name;
        std::int32_t price;
        std::int32_t count;
    } gifts[] = {{"汽车", info.gift_car, store->carCount},
                 {"飞机", info.gift_plane, store->planeCount},
                 {"别墅", info.gift_house, store->houseCount},
                 {"戒指", 0, 0},
                 {"鸡蛋", 0, 0}};
    for (int id = 0; id < static_cast<int>(std::size(gifts)); ++id) {
        PropData gift;
        gift.id = id;
        gift.count = gifts[id].count < 0 ? 0 : gifts[id].count;
        gift.name = gifts[id].name;
        gift.picture = format("shopping/gift_%d.png", id);
        gift.price = gifts[id].price;
        // Half the price is the base for payout(), with integer division: a price of 5001 gives
        // 2500, which pays 2500 coins at level 0 and 5000 at level 9.
        gift.value = gifts[id].price / 2;
        giftRecords.push_back(gift);
    }
    const bool ready = Layer::init();
    if (ready) {
        setKeypadEnabled(true);
        buildHeader();
        buyPropUI();
    }
    // The shop-info request goes out even when the page could not be built.
    ShoppingFeelogic::GetFeeObject()->SendFeeCommand(ShoppingFeelogic::ShopInfo);
    return ready;
}

void ShoppingScene::buildHeader() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const _LOGININ_INFO& info = ownLoginInfo();
    if (engine::Sprite* background = engine::Sprite::create("gameRunning/all_bg2.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    engine::Sprite* header = engine::Sprite::create("shopping/scbj-1.png");
    // Without the header picture there are no balance labels and no back button; updatedata()
    // copes by checking for the missing child.
    if (header == nullptr) return;
    header->setAnchorPoint(engine::Vec2(0.5f, 1));
    header->setPosition(win.width / 2, win.height);
    // updatedata() finds the header by this tag 1 and then the two balance labels among its
    // children, so the labels must stay direct children of the header.
    addChild(header, 1, 1);
    const engine::Size size = header->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create("shopping/zi.png")) {
        title->setPosition(size.width / 2, size.height / 2);
        header->addChild(title);
    }
    if (engine::Sprite* frame = engine::Sprite::create("newzhujiemian/kuangsamll.png")) {
        frame->setPosition(60, size.height / 2);
        header->addChild(frame);
        if (PersonImage* head = PersonImage::create()) {
            head->updateImage(info.image_id, info.sex, info.user_id, PersonImage::kNoSeat, false);
            head->scaleTo(frame->getContentSize().width - 10);  // inside the frame's rim
            head->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(head);
        }
    }
    const engine::Color3B yellow(255, 255, 0);
    if (engine::Sprite* ingot = engine::Sprite::create("shopping/yb.png")) {
        ingot->setPosition(130, size.height * 0.7f);
        header->addChild(ingot, 0, 166);
    }
    label(header, "元宝:" + Global::GetMoney(info.ingot), 18, engine::Vec2(210, size.height * 0.7f), kIngotLabelTag, yellow);
    if (engine::Sprite* gold = engine::Sprite::create("shopping/gold.png")) {
        gold->setPosition(130, size.height * 0.3f);
        header->addChild(gold, 0, 167);
    }
    label(header, "金币:" + Global::GetMoney(info.coin), 18, engine::Vec2(210, size.height * 0.3f), kCoinLabelTag, yellow);
    if (engine::MenuItemSprite* back = button("shopping/fh.png", "shopping/fh-01.png", "", 0,
                                              [this](engine::Ref* sender) { this->back(sender); })) {
        back->setPosition(size.width - 50, size.height / 2);
        engine::Menu* menu = engine::Menu::create({back});
        // A menu at the origin lets the item be placed in the header's own coordinates. The other
        // menus of the page do the same within their parents.
        menu->setPosition(0, 0);
        back->setTag(2);
        header->addChild(menu, 2);
    }
}

// Replaces the whole panel rather than hiding it: rows, labels and tab buttons of the old tab go
// with it. Callers fetch the new panel by kPanelTag and must expect null when its picture is
// missing.
void ShoppingScene::showTabs(int tab) {
    shownTab = tab;
    removeChildByTag(kPanelTag);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* panel = engine::Sprite::create(tab == 1 ? "newzhujiemian/scBg.png" : "shopping/scbj-3.png");
    if (panel == nullptr) return;
    panel->setAnchorPoint(engine::Vec2(0.5f, 0));
    panel->setPosition(win.width / 2, 0);
    addChild(panel, 0, kPanelTag);
    const engine::Size size = panel->getContentSize();
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu, 2);
    const struct {
        const char* normal;
        const char* pressed;
        int tag;
        float x;
    } tabs[] = {{"shopping/gmjb.png", "shopping/gmjb1.png", 4, 100}, {"shopping/bmzc.png", "shopping/bmzc1.png", 5, 285}};
    for (const auto& entry : tabs) {
        engine::MenuItemSprite* item =
            button(entry.normal, entry.pressed, "", 0, [this](engine::Ref* sender) { tabCallback(sender); });
        if (item == nullptr) continue;
        item->setScale(1.5f);
        item->setPosition(entry.x, size.height - 25);
        // True for the button of the requested tab: with tab 1 that is tag 4, with tab 2 it is tag
        // 5, where both comparisons are false and therefore equal.
        const bool shown = (entry.tag == 4) == (tab == 1);
        // The button of the shown tab is disabled, so tapping it does not rebuild the panel.
        item->setEnabled(!shown);
        menu->addChild(item, 0, entry.tag);
        if (shown) {
            if (engine::Sprite* marker = engine::Sprite::create("shopping/xz.png")) {
                marker->setPosition(entry.x, size.height - 25);
                panel->addChild(marker, 3);
            }
        }
    }
}

void ShoppingScene::tabCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    if (item->getTag() == 4)
        buyPropUI();
    else
        pawnshopUI();
}

void ShoppingScene::buyPropUI() {
    showTabs(1);
    engine::Node* panel = getChildByTag(kPanelTag);
    if (panel == nullptr) return;
    const engine::Size size = panel->getContentSize();
    constexpr float kRowHeight = 80;
    // Nine rows of 80 make a content height of 720, while the view shows four rows, 320.
    const float contentHeight = kRowHeight * static_cast<float>(std::size(kBuyRows));
    engine::ScrollView* list = engine::ScrollView::create(engine::Size(size.width, kRowHeight * 4));
    if (list == nullptr) return;
    list->setDirection(engine::ScrollViewDirection::Vertical);
    list->setContentSize(engine::Size(size.width, contentHeight));
    // Scrolls to the top at the start. Content is laid out from the bottom, so the offset is 320 -
    // 720 = -400; an offset of 0 would show the last rows first.
    list->setContentOffset(engine::Vec2(0, list->getViewSize().height - contentHeight));
    panel->addChild(list, 1, 10);
    for (int row = 0; row < static_cast<int>(std::size(kBuyRows)); ++row) {
        engine::Sprite* strip = engine::Sprite::create("shopping/hang.png");
        if (strip == nullptr) continue;
        strip->setAnchorPoint(engine::Vec2(0, 0));
        // Row 0 sits highest, at 720 - 80 = 640, and row 8 at 0.
        strip->setPosition(0, contentHeight - kRowHeight * static_cast<float>(row + 1));
        list->addChild(strip, 0, 100 + row);
        const engine::Size stripSize = strip->getContentSize();
        if (engine::Sprite* picture = engine::Sprite::create(format("shopping/coin_%d.png", row))) {
            picture->setPosition(60, stripSize.height / 2);
            strip->addChild(picture);
        }
        label(strip, kBuyRows[row].name, 22, engine::Vec2(260, stripSize.height / 2), -1, kNameColour);
        const std::string caption = format("%d", kBuyRows[row].price) + (row == kHornRow ? "金币" : "枚");
        engine::MenuItemSprite* buy = button("shopping/an1.png", "shopping/an1-01.png", caption, 20,
                                             [this](engine::Ref* sender) { buyPropCallBack(sender); });
        if (buy == nullptr) continue;
        buy->setPosition(stripSize.width - 90, stripSize.height / 2);
        engine::Menu* menu = engine::Menu::create({buy});
        menu->setPosition(0, 0);
        buy->setTag(row);
        strip->addChild(menu, 2);
    }
}

// Draws the three gifts that can be pawned from giftRecords, which updatedata() keeps current on
// both tabs, so switching here shows the latest counts.
void ShoppingScene::pawnshopUI() {
    showTabs(2);
    engine::Node* panel = getChildByTag(kPanelTag);
    if (panel == nullptr) return;
    const engine::Size size = panel->getContentSize();
    const int level = ServerNumbers::clampedTo<int>(ownLoginInfo().vip_level);
    const engine::Color3B blue(37, 137, 203);
    label(panel, "典当商品", 22, engine::Vec2(120, size.height - 70));
    label(panel, "拥有数量", 22, engine::Vec2(330, size.height - 70));
    label(panel, "典当价格", 22, engine::Vec2(520, size.height - 70));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu, 2);
    for (int row = 0; row < 3; ++row) {
        const PropData& gift = giftRecords[static_cast<std::size_t>(row)];
        const float y = size.height - 130 - 90 * static_cast<float>(row);
        label(panel, gift.name, 30, engine::Vec2(60, y), -1, blue);
        if (engine::Sprite* picture = engine::Sprite::create(gift.picture)) {
            picture->setPosition(180, y);
            panel->addChild(picture);
        }
        // The tag is offset by the row so that updatedata() can rewrite just this number without
        // rebuilding the panel.
        label(panel, format("%d", gift.count), 30, engine::Vec2(330, y), kFirstCountTag + row);
        label(panel, Global::GetMoney(payout(gift.value, level)) + "金币", 22, engine::Vec2(520, y + 12));
        // Shows what the next level would pay. With a value of 1000 at level 0 the row reads 1000,
        // and the line below names level one with 1200. From level 9 on there is no next level,
        // and the range test also keeps the index inside kNextLevel.
        const std::string next = level >= 0 && level <= 8 ? format(kNextLevel[level], payout(gift.value, level + 1))
                                                          : std::string("没有更高的等级啦！");
        label(panel, next, 18, engine::Vec2(520, y - 16), -1, engine::Color3B(255, 0, 0));
        engine::MenuItemSprite* pawn = button("shopping/an1.png", "shopping/an1-01.png", "典当", 22,
                                              [this](engine::Ref* sender) { pawnshopCallBack(sender); });
        if (pawn == nullptr) continue;
        pawn->setPosition(size.width - 90, y);
        menu->addChild(pawn, 0, row);
    }
}

void ShoppingScene::coinShower() {
    if (CoinDropAnimation* shower = CoinDropAnimation::create()) addChild(shower, 100);
}

// With enough balance the request is sent at once. Otherwise rows with a phone amount start that
// charge, other ingot rows open PopTipBox(), and the horn row opens an alert about coins. With 3
// ingots, row 4 (price 10) starts a charge of 10, while row 5 (price 20) opens the tip box.
void ShoppingScene::buyPropCallBack(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr || item->getTag() < 0 || item->getTag() >= static_cast<int>(std::size(kBuyRows))) return;
    const int row = item->getTag();
    const BuyRow& spec = kBuyRows[row];
    const _LOGININ_INFO& info = ownLoginInfo();
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    const bool enough = row == kHornRow ? info.coin >= spec.price : info.ingot >= spec.price;
    if (enough) {
        fee->SendFeeCommand(spec.command);
        // The shower starts with the request, not with the server's answer; the balances change
        // later, through updatedata().
        coinShower();
        return;
    }
    // Only the paths for a short balance take this lock, so repeated taps do not start a second
    // charge or stack alerts. It is released by the timer after a phone charge, by the alert's
    // sure button, or by onEnter().
    if (tapLock != 0) return;
    tapLock = 1;
    // Recorded before the charge starts, so the shared payment object already names the goods when
    // a result arrives.
    fee->goods_id = spec.goodsCode;
    if (spec.smsYuan > 0) {
        ChargeHuafei::FeeNativeEntry(spec.smsYuan, NetDataManagement::shareDateMange()->selfUserId, spec.goodsCode);
        scheduleOnce(&ShoppingScene::unlock, kTapLockSeconds);
        return;
    }
    if (row != kHornRow) {
        PopTipBox(info.ingot, spec.price);
        return;
    }
    Alert* alert = Alert::create();
    if (alert == nullptr) return;
    alert->setContent("您的金币不够，请先去购买金币，或者通过打牌去赢取金币!");
    // The captions are the reverse of the button names: the sure button reads "cancel" and only
    // releases the lock, while the cancel button reads "recharge now" and opens the ChargeFirst
    // scene.
    alert->setSureTile("取消");
    alert->setCancelText("现在去充值");
    alert->alertDelegate = this;
    alert->bulidTheAlert();
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->addChild(alert);
}

// Tells the player how many ingots are missing. The caller has already set tapLock, and the sure
// button releases it through touchInSureButton().
void ShoppingScene::PopTipBox(int ingots, int price) {
    Alert* alert = Alert::create();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (alert == nullptr || running == nullptr) return;
    // One yuan buys one ingot, so the missing count serves as the amount in yuan as well. With 3
    // ingots and a price of 20, the text names 3 owned, 17 missing, 17 yuan to spend and the 20
    // yuan pack.
    const int missing = price - ingots;
    alert->setContent(format("您有%d枚元宝，购买该商品还差%d枚元宝，一块钱兑换一元宝，请花费%d元购买%d元大礼包!", ingots, missing,
                             missing, price));
    alert->setSureTile("确定");
    alert->alertDelegate = this;
    alert->bulidTheAlert();
    running->addChild(alert);
}

void ShoppingScene::pawnshopCallBack(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr || item->getTag() < 0 || item->getTag() > 2) return;
    const int row = item->getTag();
    if (giftRecords[static_cast<std::size_t>(row)].count <= 0) {
        MessageTip::sharedMessageTip()->setString(Util::a2u("您没有可典当的物品，赶快去找好友赠送吧."));
        return;
    }
    // Indexed by the pawnshop row, so the order must match giftRecords: car, plane, house. The
    // enum itself runs car, house, plane, so the row cannot simply be added to SaleCar.
    static const ShoppingFeelogic::COMMANDTYPE kSales[] = {ShoppingFeelogic::SaleCar, ShoppingFeelogic::SalePlane,
                                                           ShoppingFeelogic::SaleHouse};
    ShoppingFeelogic::GetFeeObject()->SendFeeCommand(kSales[row]);
    coinShower();
}

void ShoppingScene::unlock(float) { tapLock = 0; }

void ShoppingScene::touchInSureButton(int) { tapLock = 0; }

// Leaves tapLock set; the page clears it in onEnter() when it returns to the stage.
void ShoppingScene::touchInCanleButton(int) { engine::Director::getInstance()->pushScene(ChargeFirst::scene2()); }

// Replaces the running scene, so the shop is built anew on the next visit, whichever destination
// is chosen.
void ShoppingScene::back(engine::Ref*) {
    engine::Scene* next = nullptr;
    if (entryFlag == 3) {
        next = engine::Scene::create();
        if (NetTask* tasks = NetTask::create()) next->addChild(tasks);
    } else {
        GlobalRadio::set_scene_flag(1);
        next = MainFaceNew::createScene();
    }
    engine::Director::getInstance()->replaceScene(next);
}

void ShoppingScene::onEnter() {
    Layer::onEnter();
    // Clears a lock left over from an alert whose cancel button had covered the page with the
    // recharge scene.
    tapLock = 0;
    onStage = this;
}

void ShoppingScene::onExit() {
    // The test matters if another page entered before this one left: its registration must not be
    // wiped.
    if (onStage == this) onStage = nullptr;
    Layer::onExit();
}

// Redraws from the shared data and does nothing when no shop page is on stage, so callers need not
// know which scene is running.
void ShoppingScene::updatedata() {
    ShoppingScene* page = onStage;
    if (page == nullptr) return;
    const NetDataManagement* store = NetDataManagement::shareDateMange();
    const _LOGININ_INFO& info = ownLoginInfo();
    if (engine::Node* header = page->getChildByTag(1)) {
        if (auto* ingots = dynamic_cast<engine::LabelTTF*>(header->getChildByTag(kIngotLabelTag)))
            ingots->setString(Util::a2u("元宝:" + Global::GetMoney(info.ingot)));
        if (auto* coins = dynamic_cast<engine::LabelTTF*>(header->getChildByTag(kCoinLabelTag)))
            coins->setString(Util::a2u("金币:" + Global::GetMoney(info.coin)));
    }
    const int counts[] = {store->carCount, store->planeCount, store->houseCount};
    // The records are updated on both tabs, since pawnshopUI() and pawnshopCallBack() read them
    // and not the store.
    for (std::size_t i = 0; i < 3 && i < page->giftRecords.size(); ++i) page->giftRecords[i].count = counts[i];
    // The count labels exist only in the pawnshop panel. The tab number alone is not proof that
    // the panel was built, hence the null test in the loop below.
    if (shownTab != 2) return;
    engine::Node* panel = page->getChildByTag(kPanelTag);
    for (int i = 0; panel && i < 3; ++i) {
        if (auto* count = dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(kFirstCountTag + i)))
            count->setString(format("%d", counts[i]));
    }
}

/*
 * Runs one row of the shop or pawn list: its tap, its expansion and its buttons. The page builds
 * the row's children and calls place, which ties the row to its list and page and turns touches
 * on. A tap goes to the page, which closes another open row and then comes back through
 * menuCallback to toggle this one. Purchases go to the page's buyRow, while pawning sends its
 * command from here.
 */
#include "shop/ItemLayer.h"

#include "core/NetDataManagement.h"
#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "platform/Analytics.h"
#include "shop/NewShopScene.h"
#include "shop/ShoppingFeelogic.h"

#include <new>
#include <string>

namespace {

// A drag that ends further down than this is no tap.
constexpr float kTapSlack = 3;
// The buy button's column never toggles a row.
constexpr float kButtonColumn = 200;
constexpr float kExpandedHeight = 160;
constexpr float kCollapsedHeight = 83;

}  // namespace

ItemLayer* ItemLayer::create(engine::Color4B colour, float width, float height) {
    auto* layer = new (std::nothrow) ItemLayer();
    if (layer && layer->initWithColor(colour, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void ItemLayer::place(int index, engine::ScrollView* view, NewShopScene* owner, engine::Vec2 position) {
    rowIndex = index;
    list = view;
    page = owner;
    setPosition(position);
    // The hit rectangle is kept in the list's content coordinates, so scrolling does not change
    // it.
    hit = engine::Rect(position.x, position.y, NewShopScene::kRowWidth, NewShopScene::kRowHeight);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

void ItemLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void ItemLayer::moveDown(float dy) {
    setPosition(getPosition() - engine::Vec2(0, dy));
    // Position and hit rectangle move together; otherwise taps would land on the place the row has
    // left.
    hit.origin.y -= dy;
}

// Opening moves the row's origin down 80 and its children up 80, so the text stays where it was
// and the description shows in the space gained below. The hit rectangle is not touched, since it
// covers that unmoved strip.
void ItemLayer::toggle() {
    engine::Node* menu = getChildByTag(kMenuTag);
    auto* marker = menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(kMarkerTag)) : nullptr;
    const bool expand = expandedFlag == 0;
    const float shift = expand ? kExpansion : -kExpansion;
    for (engine::Node* child : getChildren()) {
        if (child->getTag() != kDescriptionTag) child->setPosition(child->getPosition() + engine::Vec2(0, shift));
    }
    setPosition(getPosition() - engine::Vec2(0, shift));
    setContentSize(engine::Size(NewShopScene::kRowWidth, expand ? kExpandedHeight : kCollapsedHeight));
    if (engine::Node* description = getChildByTag(kDescriptionTag)) description->setVisible(expand);
    if (marker) {
        if (engine::Sprite* picture = engine::Sprite::create(expand ? "newshop/s.png" : "newshop/x.png"))
            marker->setNormalImage(picture);
    }
    expandedFlag = expand ? 1 : 0;
    // The rows below make room by the same signed distance: 80 when opening, -80 when closing.
    if (page) page->shiftRowsAfter(rowIndex, shift);
}

void ItemLayer::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    if (item->getTag() == kMarkerTag) toggle();
    if (item->getTag() == kBuyTag) switchCallback(rowIndex);
}

void ItemLayer::switchCallback(int row) {
    if (page) page->buyRow(row, this);
}

void ItemLayer::menuCallback2(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr || item->getTag() != kPawnButtonTag) return;
    const _LOGININ_INFO& info = NetDataManagement::shareDateMange()->loginRecord.body;
    const unsigned level = info.vip_level;
    // The upgrade button turns the VIP level into a shop row, passing over row 3: level 2 buys row
    // 2, level 3 row 4 and level 8 row 9. Level 9 buys row 9 as well, and higher levels buy
    // nothing.
    if (rowIndex == 0) {
        if (level <= 2)
            switchCallback(static_cast<int>(level));
        else if (level <= 8)
            switchCallback(static_cast<int>(level) + 1);
        else if (level == 9)
            switchCallback(9);
        return;
    }
    if (rowIndex < 1 || rowIndex > 3) return;
    static const struct {
        ShoppingFeelogic::COMMANDTYPE command;
        const char* event;
        const char* goods;
    } kGifts[] = {{ShoppingFeelogic::SaleCar, "salecar", "car"},
                  {ShoppingFeelogic::SaleHouse, "salehouse", "house"},
                  {ShoppingFeelogic::SalePlane, "saleplane", "plane"}};
    // Row 1 is entry 0. The table has the same order as the pawn list that initPawnData fills:
    // car, house, plane.
    const auto& gift = kGifts[rowIndex - 1];
    const std::vector<ListInfoPawn>& rows = NewShopScene::getpawnQueue();
    const std::size_t at = static_cast<std::size_t>(rowIndex - 1);
    if (at < rows.size() && rows[at].count > 0) ShoppingFeelogic::GetFeeObject()->SendFeeCommand(gift.command);
    platform::Analytics::event(gift.event, {{"good_id", gift.goods}, {"vip", std::to_string(level)}});
}

bool ItemLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    touchStart = touch->getLocation();
    return true;
}

void ItemLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 end = touch->getLocation();
    if (touchStart.y - end.y > kTapSlack || list == nullptr || page == nullptr) return;
    // The end point is converted to content coordinates to match the hit rectangle, whatever the
    // scroll offset.
    const engine::Vec2 point = list->getContainer()->convertToNodeSpace(end);
    const engine::Rect left(hit.origin.x, hit.origin.y, hit.size.width - kButtonColumn, hit.size.height);
    if (!left.containsPoint(point)) return;
    engine::Node* menu = getChildByTag(kMenuTag);
    // Pawn rows hang their button under another menu tag and have no marker, so a tap on them
    // stops here.
    if (menu == nullptr || menu->getChildByTag(kMarkerTag) == nullptr) return;
    const int rows = static_cast<int>(NewShopScene::getlistQueue().size());
    page->drawExpandItem(rowIndex, rows);
}

void ItemLayer::touchInCanleButton(int tag) {
    if (tag == 0) NewShopScene::EntryChargeScene();
}

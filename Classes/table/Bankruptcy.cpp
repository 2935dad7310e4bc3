/*
 * Shows the relief text with a coin-pack offer and leads on to the quick-buy popup. The room id in
 * the game state picks price, coins and pack together while the notice is built; the pack is kept
 * in a member for the later tap. All buttons share one callback, which tells them apart by tag,
 * opens the popup for a buy tag and then removes the notice in every case. The table is held by
 * plain pointer, so it must outlive both the notice and the popup's delegate.
 */
#include "table/Bankruptcy.h"

#include "core/Util.h"
#include "core/gameData.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "shop/QuickBuyLayer.h"
#include "table/GameRunning.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"

#include <cstdio>
#include <new>

namespace {

constexpr int kBuyTag = 0;
constexpr int kCancelTag = 1;
constexpr int kQuickBuyZ = 102;
constexpr engine::Color3B kYellow{255, 255, 0};

}  // namespace

// Room 3, for example, offers 100000 coins for 10 as pack 2. An unlisted room gets the price and
// coins of room 2, but pack 0.
Bankruptcy::Offer Bankruptcy::offerFor(int room) {
    switch (room) {
        case 3: return {10, 100000, 2};
        case 4: return {50, 500000, 3};
        case 2: return {6, 60000, 1};
        default: return {6, 60000, 0};
    }
}

Bankruptcy* Bankruptcy::create(GameRunning* table, const std::string& text) {
    auto* layer = new (std::nothrow) Bankruptcy();
    if (layer && layer->init(table, text)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Bankruptcy::init(GameRunning* table, const std::string& text) {
    // A null table is refused here because the button callback uses table_ without a check.
    if (!engine::Layer::init() || !table) return false;
    table_ = table;
    nPriority = kPopupHeight;
    if (LayerHeightPriority* shield = LayerHeightPriority::ShieldButton()) addChild(shield);
    addChild(engine::LayerColor::create(engine::Color4B{0, 0, 0, 127}));
    engine::Sprite* panel = engine::Sprite::create("bankruptcy/bk.png");
    if (!panel) return false;
    panel->setPosition(400, 240);
    addChild(panel);
    const engine::Size size = panel->getContentSize();
    // Price and pack both from the game state's room.
    const Offer offer = offerFor(gameData::sharedGameData()->room_id);
    pack_ = offer.pack;

    engine::LabelTTF* relief = engine::LabelTTF::create(Util::a2u(text), "Airal", 14);
    relief->setPosition(size.width / 2, size.height - 30);
    panel->addChild(relief);
    engine::LabelTTF* lead = engine::LabelTTF::create(Util::a2u("购买充值大礼包优惠多多"), "Airal", 20);
    lead->setColor(kYellow);
    lead->setPosition(size.width / 2, size.height - 80);
    panel->addChild(lead);
    if (engine::Sprite* coin = engine::Sprite::create("bankruptcy/coin.png")) {
        coin->setPosition(80, 130);
        panel->addChild(coin);
        engine::LabelTTF* coins = engine::LabelTTF::create(Util::a2u(Global::GetMoney(offer.coins) + "金币"), "Airal", 18);
        coins->setColor(kYellow);
        coins->setAnchorPoint(engine::Vec2(0, 0.5f));
        // The text is left-anchored half a picture width beyond the coin's position, so it follows
        // the width of the picture.
        coins->setPosition(coin->getPositionX() + coin->getContentSize().width / 2, 130);
        panel->addChild(coins);
    }

    auto callback = engine::menuCallback(this, &Bankruptcy::menuCallBack);
    struct Button {
        const char* normal;
        const char* pressed;
        int tag;
        engine::Vec2 at;
    };
    // Two buttons buy and two cancel; buttons with the same tag act alike.
    const Button buttons[] = {{"321t/qd.png", "321t/qd-w.png", kBuyTag, {size.width / 2 + 100, 50}},
                              {"shopping/an1.png", "shopping/an1-01.png", kBuyTag, {size.width - 100, 130}},
                              {"321t/c.png", "321t/c-1.png", kCancelTag, {size.width / 2 - 100, 50}},
                              {"gameOver/close.png", nullptr, kCancelTag, {size.width - 15, size.height - 15}}};
    LayerHeightPriority* menu = LayerHeightPriority::create();
    for (const Button& button : buttons) {
        engine::MenuItemSprite* item = Global::create(button.normal, button.pressed, nullptr, callback, kMenuItemShrink);
        // A button that cannot be made is left out and the rest of the notice still works.
        if (!item) continue;
        item->setTag(button.tag);
        item->setPosition(button.at);
        // Compares pointers, not text. The four normal paths differ, so only the second entry
        // matches, and it alone carries the price, such as "￥:6.00" for a price of 6.
        if (button.normal == buttons[1].normal) {
            char price[24];
            std::snprintf(price, sizeof price, "￥:%d.00", offer.price);
            engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(price), "Airal", 28);
            label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
            item->addChild(label);
        }
        menu->addChild(item);
    }
    menu->setPosition(0, 0);
    panel->addChild(menu);
    return true;
}

void Bankruptcy::menuCallBack(engine::Ref* item) {
    auto* node = dynamic_cast<engine::Node*>(item);
    if (node && node->getTag() == kBuyTag) {
        if (QuickBuyLayer* popup = QuickBuyLayer::create(pack_, 1, true)) {
            popup->setContent("");
            // The delegate captures a copy of the table pointer instead of this, because the
            // notice is removed below while the popup stays open.
            GameRunning* table = table_;
            popup->setDelegate([table] { table->QuickBuyCallBack(1); });
            // Added to the table and not to the notice, so removing the notice does not take the
            // popup with it.
            table_->addChild(popup, kQuickBuyZ);
        }
    }
    // Closed from inside its own menu: it lives until the frame ends.
    retain();
    autorelease();
    // Must come after the retain: the parent's release could otherwise destroy the layer while its
    // own callback is still running.
    removeFromParent();
}

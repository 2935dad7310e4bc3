/*
 * Turns a player record into a card: one background sprite carries the head picture and five text
 * lines, and the whole sprite becomes a single menu item, so a tap on it closes the layer. The
 * record is read once while the card is built; later changes to it do not show. A false return
 * from the building step makes the factory delete the half-built layer.
 */
#include "social/UserInfoUI.h"

#include "core/Util.h"
#include "core/gameData.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"
#include "widgets/PersonImage.h"

#include <cstdio>
#include <new>

UserInfoUI* UserInfoUI::create(const playerInfo& player) {
    auto* card = new (std::nothrow) UserInfoUI();
    if (card && card->initWithPlayer(player)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

// The float quotient is cut, not rounded: 2 wins and 1 loss give 66. Without games the division is
// skipped.
std::string UserInfoUI::winRateText(int wins, int losses) {
    const int games = wins + losses;
    const int rate = games > 0 ? static_cast<int>(static_cast<float>(wins) / static_cast<float>(games) * 100.0f) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "胜率:%d%%", rate);
    return text;
}

bool UserInfoUI::initWithPlayer(const playerInfo& player) {
    if (!Layer::init()) return false;
    nPriority = kPopupHeight;
    if (LayerHeightPriority* shield = LayerHeightPriority::ShieldButton()) addChild(shield);
    engine::Sprite* background = engine::Sprite::create("userinfo_bg.png");
    if (background == nullptr) return false;

    // The picture is named by the image id, which must pass the head image's check first.
    const std::string picture = PersonImage::checkedImageId(player.image_id);
    // The head is optional: with a refused id or no sprite the card is still built, just without a
    // picture.
    if (engine::Sprite* head = picture.empty() ? nullptr : engine::Sprite::create(picture)) {
        head->setAnchorPoint(engine::Vec2(0, 0));
        head->setPosition(30, 25);
        // One factor for both axes brings the width to 190 and keeps the proportions; a picture 95
        // wide is doubled.
        head->setScale(190 / head->getContentSize().width);
        background->addChild(head);
    }
    char results[64];
    std::snprintf(results, sizeof results, "战绩:%d胜　/%d负　", player.win, player.fail);
    // The nickname is appended as it stands; only the literals and the number texts pass through
    // a2u.
    const std::string lines[] = {Util::a2u("昵称:") + player.nickname,
                                 Util::a2u("金币:" + Global::GetMoney(player.coins)),
                                 Util::a2u("等级:" + Global::GetMoney(player.score)), Util::a2u(results),
                                 Util::a2u(winRateText(player.win, player.fail))};
    float y = 200;
    for (const std::string& text : lines) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", 28);
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(230, y);
        background->addChild(label);
        y -= 40;
    }

    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(background, nullptr, engine::menuCallback(this, &UserInfoUI::menuCallback));
    LayerHeightPriority* menu = LayerHeightPriority::create();
    if (item == nullptr || menu == nullptr) return false;
    item->setPosition(400, 240);
    menu->addChild(item);
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void UserInfoUI::menuCallback(engine::Ref*) { removeFromParentAndCleanup(true); }

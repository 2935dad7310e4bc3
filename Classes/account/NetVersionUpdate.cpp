/*
 * Builds the version prompt's panel and turns its buttons into calls on the delegate. After
 * create, setUpdateAlert lays out title, text and buttons for the given mode, and a button press
 * runs onSure or onGiveup, which tells the delegate and then takes the layer off its parent.
 * Frame, title and menu hang below the background sprite and use panel coordinates, while the text
 * hangs on the layer itself and uses window coordinates.
 */
#include "account/NetVersionUpdate.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

#include <new>

namespace {

constexpr float kTextAreaWidth = 535;
constexpr float kButtonGap = 30;

// A button image with its caption centred on it.
engine::MenuItemSprite* makeButton(const char* image, const char* caption, engine::MenuCallback callback) {
    // The picture serves both button states, but the item needs a separate sprite node for each.
    engine::Sprite* normal = engine::Sprite::create(image);
    engine::Sprite* selected = engine::Sprite::create(image);
    // A missing image gives null, which setUpdateAlert filters out, so the prompt loses that
    // button and keeps the rest.
    if (!normal || !selected) return nullptr;
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, selected, std::move(callback));
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(caption), "Arial-BoldMT", 25);
    const engine::Size size = item->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    item->addChild(label);
    return item;
}

}  // namespace

NetVersionUpdate* NetVersionUpdate::create() {
    auto* prompt = new (std::nothrow) NetVersionUpdate();
    if (prompt && prompt->init()) {
        prompt->autorelease();
        return prompt;
    }
    delete prompt;
    return nullptr;
}

bool NetVersionUpdate::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

// Each call adds another panel and repoints menu_, so call it once per prompt. Without the
// background image nothing is built and menu_ stays as it was.
void NetVersionUpdate::setUpdateAlert(std::string_view text, int mode) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* background = engine::Sprite::create("gameplayerinfo/bj.png");
    if (!background) return;
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background);
    const engine::Size panel = background->getContentSize();

    if (engine::Sprite* titleBar = engine::Sprite::create("vesionData/h.png")) {
        titleBar->setPosition(panel.width / 2 - 4, panel.height - titleBar->getContentSize().height);
        background->addChild(titleBar);
        const char* title = mode == kMaintenance ? "版本维护提示" : "版本更新提示";
        engine::LabelTTF* titleLabel = engine::LabelTTF::create(Util::a2u(title), "Arial-BoldMT", 28);
        const engine::Size bar = titleBar->getContentSize();
        titleLabel->setPosition(bar.width / 2, bar.height / 2);
        titleBar->addChild(titleLabel);
    }

    if (engine::Scale9Sprite* area = engine::Scale9Sprite::create("vesionData/b.png")) {
        const engine::Size image = area->getContentSize();
        // A border of 5 stays unstretched on each side: an image 40 wide leaves a stretchable
        // middle of 30 starting at 5.
        area->setCapInsets(engine::Rect(5, 5, image.width - 10, image.height - 10));
        area->setPreferredSize(engine::Size(kTextAreaWidth, panel.height - 93));
        area->setPosition(panel.width / 2, panel.height / 2 - 30);
        background->addChild(area);
    }

    // Unlike the captions, the text is not passed through Util::a2u, so it must arrive ready for
    // display.
    engine::LabelTTF* content = engine::LabelTTF::create(std::string(text), "Arial", 24,
                                                         engine::Size(panel.width, 200),
                                                         engine::TextHAlignment::Left);
    content->setColor(engine::Color3B{0, 0, 0});
    content->setAnchorPoint(engine::Vec2(0, 0));
    // With the anchor at the lower left corner, a window of 800 by 480 puts the text at (200,
    // 120). Its z-order of 1 keeps it above the background.
    content->setPosition(window.width / 2 - 200, window.height / 2 - 120);
    addChild(content, 1);

    std::vector<engine::MenuItem*> items;
    auto sure = [this](engine::Ref* sender) { onSure(sender); };
    if (mode == kOptional) {
        items.push_back(makeButton("vesionData/yes.png", "确定", sure));
        items.push_back(makeButton("vesionData/n.png", "取消", [this](engine::Ref* sender) { onGiveup(sender); }));
    } else if (mode == kForced || mode == kMaintenance) {
        items.push_back(makeButton("vesionData/yes.png", "确定", sure));
        if (mode == kMaintenance && items.back()) items.back()->setTag(kMaintenanceButtonTag);
    } else {
        // A mode outside the three, such as 2, shows title and text but no menu.
        return;
    }
    // Failed buttons must go before the menu is made from the list.
    std::erase(items, nullptr);
    menu_ = engine::Menu::createWithItems(items);
    menu_->alignItemsHorizontallyWithPadding(kButtonGap);
    menu_->setTouchPriority(kMenuPriority);
    menu_->setPosition(panel.width / 2, 50);
    background->addChild(menu_);
}

void NetVersionUpdate::onSure(engine::Ref*) {
    // Removal may drop the last reference to this layer, and the delegate may already remove it
    // during its call; keep holds it alive until the handler returns.
    engine::RefPtr<NetVersionUpdate> keep(this);
    if (updateDelegate) updateDelegate->updateSure();
    removeFromParent();
}

void NetVersionUpdate::onGiveup(engine::Ref*) {
    engine::RefPtr<NetVersionUpdate> keep(this);
    if (updateDelegate) updateDelegate->updateGiveup();
    removeFromParent();
}

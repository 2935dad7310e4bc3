/*
 * Lays out a title bar with a back button and up to two rows of tabs, and turns taps into delegate
 * calls. Both rows are TabRow records that buildRow empties and fills anew, on the first build and
 * after a tap, from the title arrays, position and size kept in the record. init prepares the
 * arrays and the bar; the owner then fills the arrays before building a row, and the second row
 * also needs setIsSubHeadOne first, which makes the strip it stands on.
 */
#include "widgets/NetPublic.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"

#include <vector>

namespace {

constexpr const char* kBarImage = "mainSub/bsc_01.png";
constexpr const char* kBackImage = "mainSub/bsc_26.png";
constexpr const char* kChosenTabImage = "rankAndTask/hbg.png";
constexpr const char* kOtherTabImage = "rankAndTask/nbg.png";
constexpr const char* kTitleFont = "Helvetica-Bold";
constexpr float kTitleSize = 25;
constexpr float kTabTextSize = 20;
constexpr float kTabSpacing = 5;
constexpr float kSubTabScale = 0.8f;
const engine::Color4B kStripColour(11, 61, 130, 255);

// Converts the stored text for the label; an entry that is not an engine::String gives an empty
// tab text.
std::string titleAt(const engine::Array* titles, std::size_t index) {
    const auto* text = dynamic_cast<const engine::String*>(titles->objectAtIndex(index));
    return text ? Util::a2u(text->getString()) : std::string();
}

}  // namespace

NetPublic* NetPublic::create() {
    NetPublic* header = new (std::nothrow) NetPublic();
    if (header && header->init()) {
        header->autorelease();
        return header;
    }
    delete header;
    return nullptr;
}

bool NetPublic::init() {
    if (!engine::Layer::init()) return false;
    headTitles = engine::Array::create();
    headSelectedTitles = engine::Array::create();
    headItems = engine::Array::create();
    subTitles = engine::Array::create();
    subSelectedTitles = engine::Array::create();
    subItems = engine::Array::create();
    // The records keep plain pointers to the arrays that the RefPtr members own, so owners append
    // to those arrays; an array assigned in their place would not reach the rows.
    headRow_ = TabRow{headTitles.get(), headSelectedTitles.get(), headItems.get(), nullptr, {}, {}, 1};
    subRow_ = TabRow{subTitles.get(), subSelectedTitles.get(), subItems.get(), nullptr, {}, {}, kSubTabScale};

    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();

    bar_ = engine::Sprite::create(kBarImage);
    if (!bar_) return false;
    const engine::Size barSize = bar_->getContentSize();
    bar_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Puts the bar's top edge at the window height less the origin: a 60 high bar in a 480 high
    // window with origin 0 has its centre at 450.
    bar_->setPosition(win.width * 0.5f, win.height - barSize.height * 0.5f - origin.y);
    addChild(bar_, kBarZOrder, kBarTag);

    // The tabs get a transparent layer of their own because buildRow removes every child of the
    // holder; the title and the back menu hang on the bar itself and survive.
    tabContainer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), barSize.width, barSize.height);
    tabContainer_->setPosition(0, 0);
    bar_->addChild(tabContainer_, kBarZOrder);
    headRow_.holder = tabContainer_;

    engine::Sprite* backNormal = engine::Sprite::create(kBackImage);
    engine::Sprite* backPressed = engine::Sprite::create(kBackImage);
    if (!backNormal || !backPressed) return false;
    backPressed->setScale(1.05f);
    engine::MenuItemSprite* back =
        engine::MenuItemSprite::create(backNormal, backPressed, engine::menuCallback(this, &NetPublic::onBack));
    engine::Menu* backMenu = engine::Menu::create({back});
    backMenu->setContentSize(back->getContentSize());
    backMenu->setPosition(origin.x + 55, barSize.height * 0.5f + 5);
    bar_->addChild(backMenu);
    return true;
}

void NetPublic::setHeadTile(const std::string& text) {
    engine::LabelTTF* title = engine::LabelTTF::create(Util::a2u(text), kTitleFont, kTitleSize);
    const engine::Size barSize = bar_->getContentSize();
    title->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);
    bar_->addChild(title);
}

void NetPublic::setHeadTile(engine::Sprite* sprite) {
    if (!sprite) return;
    const engine::Size barSize = bar_->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);
    bar_->addChild(sprite);
}

void NetPublic::SetHeadTableSprite(int selected, const std::string& selectedImage, const std::string& image,
                                   engine::Vec2 position, engine::Size size) {
    // Kept in the record because a tap rebuilds the row without being given them again.
    headRow_.position = position;
    headRow_.size = size;
    buildRow(headRow_, selected, selectedImage, image);
}

void NetPublic::setIsSubHeadOne(bool on, float height) {
    if (!on) return;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    const float originY = director->getVisibleOrigin().y;
    subStrip_ = engine::LayerColor::create(kStripColour, win.width, height);
    // In a 480 high window with a 60 high bar, a 40 high strip and origin 0, y is 388. The strip's
    // top is then at 428, 8 above the bar's lower edge, and the overlap lies behind the bar, which
    // has the higher z order.
    subStrip_->setPosition(0, win.height - bar_->getContentSize().height - height - originY + 8);
    addChild(subStrip_, kStripZOrder);
    subRow_.holder = subStrip_;
}

void NetPublic::setHeadSubViewOne(int selected, const std::string& selectedImage, const std::string& image,
                                  engine::Vec2 position, engine::Size size) {
    subRow_.position = position;
    subRow_.size = size;
    buildRow(subRow_, selected, selectedImage, image);
}

void NetPublic::buildRow(TabRow& row, int selected, const std::string& selectedImage, const std::string& image) {
    // Without a holder there is nowhere to put the tabs; the second row is in this state until its
    // strip is made.
    if (!row.holder) return;
    row.holder->removeAllChildren();
    row.items->removeAllObjects();

    // The record's address tells which row it is and so which tap handler its items get.
    const bool head = &row == &headRow_;
    std::vector<engine::MenuItem*> items;
    for (std::size_t i = 0; i < row.selectedTitles->count(); ++i) {
        const bool chosen = static_cast<int>(i) == selected;
        const std::string& picture = chosen ? selectedImage : image;
        engine::Sprite* normal = engine::Sprite::create(picture);
        engine::Sprite* pressed = engine::Sprite::create(picture);
        // A tab whose picture does not load is left out, yet the others keep their own index as
        // tag, so their taps still report their place in the title array.
        if (!normal || !pressed) continue;
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            normal, pressed, engine::menuCallback(this, head ? &NetPublic::onHeadTab : &NetPublic::onSubTab));
        item->setTag(static_cast<int>(i));
        item->setScale(row.itemScale);
        const engine::Size itemSize = item->getContentSize();
        engine::LabelTTF* text =
            engine::LabelTTF::create(titleAt(chosen ? row.selectedTitles : row.titles, i), kTitleFont, kTabTextSize);
        text->setPosition(itemSize.width * 0.5f, itemSize.height * 0.5f);
        item->addChild(text);
        row.items->addObject(item);
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithItems(items);
    // Lower values are asked first, so a popup menu at height 17, which listens at -145, comes
    // before these tabs.
    menu->setTouchPriority(kTabTouchPriority);
    menu->setContentSize(row.size);
    menu->setPosition(row.position);
    menu->alignItemsHorizontallyWithPadding(kTabSpacing);
    row.holder->addChild(menu);
}

void NetPublic::onBack(engine::Ref*) {
    if (headerDelegate) headerDelegate->onBackMenu();
}

void NetPublic::onHeadTab(engine::Ref* sender) {
    // Read before buildRow, which takes the sender's item off the row and drops the row's
    // references to it.
    const int index = static_cast<engine::Node*>(sender)->getTag();
    buildRow(headRow_, index, kChosenTabImage, kOtherTabImage);
    if (headerDelegate) headerDelegate->choseHeadMenu(index);
}

void NetPublic::onSubTab(engine::Ref* sender) {
    const int index = static_cast<engine::Node*>(sender)->getTag();
    buildRow(subRow_, index, kChosenTabImage, kOtherTabImage);
    if (headerDelegate) headerDelegate->choseSubHeadMenu(index);
}

// The page's widgets: the menu, the base values, the counters and the centre panel, and the
// small views that refresh them.

#include "fruit/FruitMachine.h"
#include "fruit/FruitMachineHelpers.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "widgets/trendsNum.h"

#include <string>

using namespace fruitmachine;

namespace {

// Centres of the selector items; moveBaseMarker reads them back from the items, so a change here
// moves the marker too.
constexpr float kSelectorRows[3] = {266, 224, 181};

struct Symbol {
    const char* picture;
    const char* multiplierPicture;  // null for the voucher
};

// The index is shared: entry k is the bet item with tag k, betCounts[k] and the counter
// kFirstCounterTag + k. Reordering the table alone would put pictures over the wrong bets.
constexpr Symbol kSymbolPictures[FruitMachine::kSymbols] = {
    {"fruit/fruit2.png", "fruit/2.png"},  {"fruit/fruit3.png", "fruit/4.png"},   {"fruit/fruit1.png", "fruit/5.png"},
    {"fruit/fruit8.png", "fruit/8.png"},  {"fruit/fruit13.png", "fruit/10.png"}, {"fruit/fruit10.png", "fruit/15.png"},
    {"fruit/fruit16.png", "fruit/20.png"}, {"fruit/fruit4.png", nullptr},
};

// The picture at `scale` about its centre, inside a node of the picture's size.
engine::Node* scaledPicture(const char* picture, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite == nullptr) return nullptr;
    engine::Node* holder = engine::Node::create();
    const engine::Size size = sprite->getContentSize();
    // The holder keeps the unscaled size, so a pressed item grows about its centre without
    // shifting: at 1.2 a picture 100 wide draws 120, 10 over on each side.
    holder->setContentSize(size);
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    sprite->setScale(scale);
    holder->addChild(sprite);
    return holder;
}

// The bet frame with its symbol and its multiplier, or pressed, with its symbol and the light.
engine::Node* betFace(const Symbol& symbol, bool pressed) {
    engine::Sprite* frame = engine::Sprite::create("fruit/fk.png");
    if (frame == nullptr) return nullptr;
    const engine::Size size = frame->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (engine::Sprite* picture = engine::Sprite::create(symbol.picture)) {
        picture->setPosition(centre);
        frame->addChild(picture);
    }
    // The pressed face leaves the multiplier out and shows the light instead; the voucher has no
    // multiplier picture in either state.
    if (symbol.multiplierPicture && !pressed) {
        if (engine::Sprite* multiplier = engine::Sprite::create(symbol.multiplierPicture)) {
            multiplier->setAnchorPoint(engine::Vec2(0.5f, 1));
            multiplier->setPosition(engine::Vec2(size.width / 2, size.height));
            frame->addChild(multiplier);
        }
    }
    if (pressed) {
        if (engine::Sprite* light = engine::Sprite::create("mainfaceNew/light.png")) {
            light->setPosition(centre);
            frame->addChild(light);
        }
    }
    return frame;
}

// Pads to two digits like the counters' initial "00": 7 gives "07", 12 gives "12", and 100 keeps
// its three digits.
std::string countText(int count) { return formatted(count < 10 ? "0%d" : "%d", count); }

}  // namespace

// Builds the items from left to right, each with the tag by which menuItem finds it. A picture
// that fails to load leaves out its item, and the others keep their places and tags.
void FruitMachine::buildMenu() {
    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, item positions are also page positions; moveBaseMarker depends
    // on that when it copies one to a marker outside the menu.
    menu->setPosition(engine::Vec2());
    addChild(menu, 1, kMenuTag);
    const engine::MenuCallback action = engine::menuCallback(this, &FruitMachine::menuAction);

    engine::Sprite* startDisabled = engine::Sprite::create("fruit/startdis.png");
    engine::Sprite* start = engine::Sprite::create("fruit/start.png");
    if (start) {
        auto* item = engine::MenuItemSprite::create(start, scaledPicture("fruit/start.png", 1.2f), startDisabled, action);
        item->setPosition(engine::Vec2(669, 102));
        menu->addChild(item, 0, kStartTag);
    }
    constexpr float kBetX[kSymbols] = {86, 150, 211, 272, 333, 394, 455, 516};
    for (int k = 0; k < kSymbols; ++k) {
        engine::Node* normal = betFace(kSymbolPictures[k], false);
        if (normal == nullptr) continue;
        auto* item = engine::MenuItemSprite::create(normal, betFace(kSymbolPictures[k], true), action);
        item->setPosition(engine::Vec2(kBetX[k], 74));
        menu->addChild(item, 0, k);
    }
    // Declared out here because the charge item is placed against it; without the help item there
    // is no charge item either.
    engine::MenuItemSprite* help = nullptr;
    if (engine::Sprite* picture = engine::Sprite::create("fruit/help.png")) {
        help = engine::MenuItemSprite::create(picture, nullptr, action);
        const engine::Size size = help->getContentSize();
        // The position is the item's centre, so half the size is added to put the lower left
        // corner at (577, 324).
        help->setPosition(engine::Vec2(577 + size.width / 2, 324 + size.height / 2));
        menu->addChild(help, 0, kHelpTag);
    }
    if (engine::Sprite* picture = engine::Sprite::create("fruit/charge.png"); picture && help) {
        auto* charge = engine::MenuItemSprite::create(picture, nullptr, action);
        // With a help item 60 wide the centre is at 607 and the right edge at 637, so the charge
        // item begins at 639.
        const float helpRight = help->getPosition().x + help->getContentSize().width / 2;
        charge->setPosition(engine::Vec2(helpRight + 2 + charge->getContentSize().width / 2, help->getPosition().y));
        menu->addChild(charge, 0, kChargeTag);
    }
    if (engine::Sprite* picture = engine::Sprite::create("fruit/fh.png")) {
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        auto* back = engine::MenuItemSprite::create(picture, scaledPicture("fruit/fh.png", 1.2f), action);
        back->setPosition(engine::Vec2(origin.x + 41, 455 - origin.y));
        menu->addChild(back, 0, kBackTag);
    }
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* normal = engine::Sprite::create("fruit/wxz.png");
        if (normal == nullptr) continue;
        // The selectors have no callback, so a press on one does not reach menuAction through the
        // menu.
        auto* selector = engine::MenuItemSprite::create(normal, engine::Sprite::create("fruit/kxz.png"), nullptr);
        selector->setPosition(engine::Vec2(600, kSelectorRows[i]));
        menu->addChild(selector, 0, kFirstBaseTag + i);
    }
    if (engine::Sprite* marker = engine::Sprite::create("fruit/kxz.png")) addChild(marker, 2, kBaseMarkerTag);
    // Comes last, since it needs both the selectors and the marker in place.
    moveBaseMarker();
}

// Draws each base as a 1 and i + 2 zeros: 100, 1000 and 10000 for i = 0, 1, 2. The digits are
// pictures and do not read kBases, so a changed base needs a change here as well.
void FruitMachine::buildBaseValues() {
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* one = engine::Sprite::create("fruit/001.png");
        if (one == nullptr) return;
        // The 1 ends at x 635 and the zeros run right from there, which lines up the three rows at
        // the first zero.
        one->setAnchorPoint(engine::Vec2(1, 0));
        one->setPosition(engine::Vec2(635, kBaseRows[i]));
        addChild(one, 2);
        float x = 635;
        for (int zero = 0; zero < i + 2; ++zero) {
            engine::Sprite* digit = engine::Sprite::create("fruit/00.png");
            if (digit == nullptr) return;
            digit->setAnchorPoint(engine::Vec2(0, 0));
            digit->setPosition(engine::Vec2(x, kBaseRows[i]));
            addChild(digit, 2);
            x += digit->getContentSize().width;
        }
    }
}

// Bet counters stand 62 apart from x 76, so k = 3 is at 262. They show "00" until showCount writes
// to them.
void FruitMachine::buildCounters() {
    for (int k = 0; k < kSymbols; ++k) {
        engine::LabelAtlas* counter = engine::LabelAtlas::create("00", "fruit/numset.png", 15, 25, '0');
        if (counter == nullptr) continue;
        counter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        counter->setPosition(engine::Vec2(76 + 62.0f * k, 116));
        addChild(counter, 2, kFirstCounterTag + k);
    }
    if (trendsNum* coins = trendsNum::create("0", "fruit/numset.png", 15, 25, '0')) {
        coins->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        coins->setPosition(engine::Vec2(662, 424));
        addChild(coins, 2, kCoinCounterTag);
        // Works only after addChild, because rollCoins looks the counter up by its tag.
        rollCoins(balance, 5);
    }
}

// Removes an earlier panel first, so a repeated call leaves one. The labels start empty and
// showTotal fills them at the end.
void FruitMachine::displayCenter() {
    removeChildByTag(kCentrePanelTag);
    engine::Sprite* panel = engine::Sprite::create("fruit/log.png");
    if (panel == nullptr) return;
    panel->setPosition(engine::Vec2(312, 292));
    addChild(panel, 3, kCentrePanelTag);
    const engine::Size size = panel->getContentSize();
    if (engine::LabelTTF* total = label("", 32, engine::Size(306, 40), kWhite)) {
        total->setAnchorPoint(engine::Vec2(0.5f, 0));
        // The total stands on the panel's upper edge and the base hangs below its lower edge, each
        // by its anchor.
        total->setPosition(engine::Vec2(size.width / 2, size.height));
        panel->addChild(total, 0, kTotalBetLabelTag);
    }
    if (engine::LabelTTF* base = label("", 16, engine::Size(306, 20), kWhite)) {
        base->setAnchorPoint(engine::Vec2(0.5f, 1));
        base->setPosition(engine::Vec2(size.width / 2, 0));
        panel->addChild(base, 0, kBaseBetLabelTag);
    }
    showTotal();
}

// The number of bets, not coins; callers multiply by baseBet.
int FruitMachine::totalBets() const {
    int total = 0;
    for (int count : betCounts) total += count;
    return total;
}

// Takes the symbol counted from 1, so symbol 1 shows betCounts[0]. A missing counter is passed
// over.
void FruitMachine::showCount(int symbol) {
    if (auto* counter = dynamic_cast<engine::LabelAtlas*>(getChildByTag(kFirstCounterTag + symbol - 1))) {
        counter->setString(countText(betCounts[symbol - 1]));
    }
}

// Base 1000 with 12 bets shows 12000. While the result panel stands in for the centre panel there
// is nothing to write to, and the call returns.
void FruitMachine::showTotal() {
    engine::Node* panel = getChildByTag(kCentrePanelTag);
    if (panel == nullptr) return;
    if (auto* total = dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(kTotalBetLabelTag))) {
        // The cast makes the whole product unsigned, as %u requires.
        total->setString(Util::a2u(formatted("下注额：%u", static_cast<unsigned>(baseBet) * totalBets())));
    }
    if (auto* base = dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(kBaseBetLabelTag))) {
        base->setString(Util::a2u(formatted("当前底注：%d", baseBet)));
    }
}

// A baseBet outside kBases leaves the marker where it was.
void FruitMachine::moveBaseMarker() {
    engine::Node* marker = getChildByTag(kBaseMarkerTag);
    if (marker == nullptr) return;
    for (int i = 0; i < 3; ++i) {
        if (kBases[i] != baseBet) continue;
        if (engine::MenuItem* selector = menuItem(kFirstBaseTag + i)) marker->setPosition(selector->getPosition());
    }
}

// Writes the text at once, where rollCoins hands the counter a time to run up or down.
void FruitMachine::showCoinsNow(std::int64_t coins) {
    if (trendsNum* counter = coinCounter()) {
        counter->setNum(coins);
        counter->setString(std::to_string(coins));
    }
}

void FruitMachine::rollCoins(std::int64_t coins, float seconds) {
    if (trendsNum* counter = coinCounter()) {
        counter->setNum(coins);
        counter->setTime(seconds);
    }
}

// Null when the menu is not built, the tag is absent or the child is no menu item, so callers test
// the result.
engine::MenuItem* FruitMachine::menuItem(int tag) const {
    engine::Node* menu = getChildByTag(kMenuTag);
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

trendsNum* FruitMachine::coinCounter() const { return dynamic_cast<trendsNum*>(getChildByTag(kCoinCounterTag)); }

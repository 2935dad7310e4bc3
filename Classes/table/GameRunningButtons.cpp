// The table's buttons and what each press does.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/MyLog.h"
#include "core/ServerNumbers.h"
#include "core/gameData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "lobby/NetSetSound.h"
#include "net/CommandTable.h"
#include "platform/Analytics.h"
#include "table/CountDown.h"
#include "table/GameInTask.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"
#include "ted.pb.h"

#include <algorithm>

using namespace gamerunning;

namespace {

// Builds the own seat's button menus for readying, doubling, bidding and playing, and carries out
// what a press means. Buttons made here send their tag to one dispatcher, which hands the press to
// a handler or deals with it on the spot. The handlers change the own seat and the shared bid
// state (odds, pass count, the mark that someone has called), then move the turn on or send a
// protobuf request when the table is online. Menus are found again by child tag, so the tags tie
// together building, refreshing and pressing.
constexpr int kTaskPanelZ = 6;
// Below the button menus, which are added at 5, while the task panel at 6 covers them.
constexpr int kCounterSignZ = 3;

// Makes one captioned button wired to the dispatcher. It gives null when the item cannot be made,
// so callers must check before placing it; `disabled` may be null for a button that has no greyed
// image.
engine::MenuItemSprite* tableButton(GameRunning* table, const char* image, const char* disabled, int tag,
                                    const char* caption, const char* font, float size) {
    engine::MenuItemSprite* item =
        Global::create(image, nullptr, disabled, engine::menuCallback(table, &GameRunning::menuCallback), kMenuItemGrey);
    if (!item) return nullptr;
    item->setTag(tag);
    addCaption(item, caption, font, size);
    return item;
}

// Accepts a null menu and also gives null when the child is missing or is not a menu item, so
// callers can look up a button without first checking that its menu is up.
engine::MenuItem* menuItem(engine::Node* menu, int tag) {
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

}  // namespace

// Shows the play, hint and reselect buttons, only in the play state, when the own seat can play
// and is not in trusteeship. An existing menu is kept and just refreshed, so repeated calls do not
// stack menus.
void GameRunning::addPlayCardSprite() {
    playerInfo* self = own();
    if (!self || self->isTrusteeship || !canPlay_ || game()->gameState.load() != g_s_play) return;
    if (!getChildByTag(kPlayMenu)) {
        engine::MenuItemSprite* play = tableButton(this, "gameRunning/huanzhuo.png", nullptr, kPlayMenu, "出牌", "Arial", 28);
        engine::MenuItemSprite* hint =
            tableButton(this, "gameRunning/game-l.png", "gameRunning/game-a.png", kHintItem, "提示", "Arial", 28);
        engine::MenuItemSprite* reselect =
            tableButton(this, "gameRunning/game-l.png", "gameRunning/game-a.png", kReselectItem, "重选", "Arial", 28);
        // Nothing has been added to the table yet, so a failed button leaves no half-built menu
        // behind.
        if (!play || !hint || !reselect) return;
        const float y = origin().y + kButtonsY;
        play->setPosition(400 + play->getContentSize().width + 20, y);
        hint->setPosition(400, y);
        reselect->setPosition(400 - reselect->getContentSize().width - 20, y);
        hint->setEnabled(!deskCards().empty());
        reselect->setEnabled(std::any_of(self->hand.begin(), self->hand.end(), [](const _Poker& c) { return c.selected; }));
        engine::Menu* menu = engine::Menu::create({reselect, hint, play});
        menu->setPosition(0, 0);
        addChild(menu, 5, kPlayMenu);
    }
    chagePlayCardButton();
}

// Brings the buttons in line with the hand: reselect is open only while at least one card is
// selected. Call it after any change to the selection; it does nothing when the menu is not up.
void GameRunning::chagePlayCardButton() {
    engine::Node* menu = getChildByTag(kPlayMenu);
    playerInfo* self = own();
    if (!menu || !self) return;
    if (engine::MenuItem* reselect = menuItem(menu, kReselectItem)) {
        reselect->setEnabled(std::any_of(self->hand.begin(), self->hand.end(), [](const _Poker& c) { return c.selected; }));
    }
    if (engine::MenuItem* hint = menuItem(menu, kHintItem)) hint->setEnabled(true);
}

// Shows the start and change-table buttons, either by building them or by undoing what
// chagePrepareButton did to an existing menu. The two sit 20 points either side of the centre line
// at 400: with a start button 100 wide their centres are at 330 and 470.
void GameRunning::addPrepareButton() {
    const float y = origin().y + kButtonsY;
    engine::Node* menu = getChildByTag(kPrepareMenu);
    if (menu) {
        engine::MenuItem* start = menuItem(menu, kPrepareMenu);
        engine::MenuItem* change = menuItem(menu, kChangeTableItem);
        if (start) start->setVisible(true);
        // Slides the change button from the centre back to its left-hand place, as the start
        // button is visible again and needs the room.
        if (start && change) {
            change->runAction(engine::MoveTo::create(
                0.1f, engine::Vec2(400 - 20 - start->getContentSize().width / 2, change->getPositionY())));
        }
    } else {
        engine::MenuItemSprite* start = tableButton(this, "gameRunning/huanzhuo.png", nullptr, kPrepareMenu, "开始", "Airal", 30);
        engine::MenuItemSprite* change =
            tableButton(this, "gameRunning/zb-01.png", "gameRunning/zb_1.png", kChangeTableItem, "换桌", "Airal", 30);
        if (!start || !change) return;
        const float w = start->getContentSize().width;
        start->setPosition(400 + 20 + w / 2, y);
        change->setPosition(400 - 20 - w / 2, y);
        engine::Menu* built = engine::Menu::create({start, change});
        built->setPosition(0, 0);
        // The menu and its start item share one tag. This works because the tag is looked up among
        // the table's children for the menu and among the menu's children for the item.
        addChild(built, 5, kPrepareMenu);
        menu = built;
        // A seat that is already prepared has nothing to start, so the menu opens in the form
        // chagePrepareButton leaves: start hidden, change centred.
        if (own() && own()->state == p_s_prepare) {
            start->setVisible(false);
            change->runAction(engine::MoveTo::create(0.1f, engine::Vec2(400, y)));
        }
    }
    // Applies to a fresh menu and a reused one alike: in a tournament neither button is offered.
    if (game()->inTournament) menu->setVisible(false);
}

// The look after readying: start disappears, change slides to the centre and the welcome child
// goes. Missing buttons are skipped, so it may be called with no menu up.
void GameRunning::chagePrepareButton() {
    engine::Node* menu = getChildByTag(kPrepareMenu);
    if (engine::MenuItem* start = menuItem(menu, kPrepareMenu)) start->setVisible(false);
    if (engine::MenuItem* change = menuItem(menu, kChangeTableItem)) {
        change->runAction(engine::MoveTo::create(0.1f, engine::Vec2(400, change->getPositionY())));
    }
    removeChildByTag(kWelcome);
}

// Offers the doubling choices allowed by the table's cap and gives each seat its clock. The early
// return on an existing menu also keeps the clocks from being added twice.
void GameRunning::addDoubleSprite() {
    if (getChildByTag(kDoubleMenu)) return;
    gameData* data = game();
    struct Choice {
        const char* text;
        int tag;
        int value;
    };
    const Choice choices[] = {{"2倍", 26, 2}, {"4倍", 27, 4}, {"8倍", 28, 8}, {"不加倍", 29, 0}};
    std::vector<engine::MenuItem*> items;
    std::vector<float> xs;
    engine::Sprite* face = engine::Sprite::create("gameRunning/game-l.png");
    const float w = face ? face->getContentSize().width : 0;
    std::vector<int> shown;
    // `shown` holds indexes into `choices`, and `xs` the centre for each entry in the same order,
    // so both lists must keep equal length. With a button width of 100, a cap of 2 puts the
    // buttons at 325 and 475, and a cap of 8 at 240, 345, 455 and 560. Any other cap leaves both
    // lists empty: no menu, but the clocks still follow.
    switch (data->maxDouble) {
        case 2: shown = {0, 3}; xs = {400 - w / 2 - 25, 400 + w / 2 + 25}; break;
        case 4: shown = {0, 1, 3}; xs = {400 - w - 50, 400, 400 + w + 50}; break;
        case 8: shown = {0, 1, 2, 3}; xs = {400 - 2 * w + 40, 400 - w + 45, 400 + w - 45, 400 + 2 * w - 40}; break;
        default: break;
    }
    if (!shown.empty()) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Choice& choice = choices[shown[i]];
            engine::MenuItemSprite* item =
                tableButton(this, "gameRunning/game-l.png", "gameRunning/game-a.png", choice.tag, choice.text, "Airal", 30);
            if (!item) continue;
            item->setPosition(xs[i], origin().y + kButtonsY);
            // A factor that would not raise the odds is greyed: at odds 2 the 2x button is closed
            // while 4x and 8x stay open. The value 0 marks the no-double choice, which stays open
            // at any odds.
            if (choice.value != 0 && choice.value <= odds_) item->setEnabled(false);
            items.push_back(item);
        }
        engine::Menu* menu = engine::Menu::createWithItems(items);
        menu->setPosition(0, 0);
        addChild(menu, 5, kDoubleMenu);
    }
    // The server's wait, less the deal's seconds, as a clock can show it.
    const int seconds = ServerNumbers::clampedTo<int>(data->waitTime - static_cast<float>(dealStart_), 0);
    for (engine::Ref* object : *data->players) {
        auto* player = static_cast<playerInfo*>(object);
        CountDown* clock = CountDown::create("gameRunning/alarmClock.png", seconds);
        if (!clock) continue;
        clock->setPosition(player);
        clock->setVisible(true);
        // Every seat gets a clock under its own tag, but only the own one starts out visible.
        if (player != own()) clock->setVisible(false);
        addChild(clock, 3, kSeatClock + player->view_id);
    }
}

// Builds the bid buttons for the table's mode. Mode 0 calls points from 1 to 3; mode 1 is call or
// pass until a seat has called, then grab or pass. For another mode it returns before touching a
// menu that is already up.
void GameRunning::addBidSprite() {
    struct Choice {
        const char* text;
        int tag;
        const char* image;
        const char* disabled;
        bool enabled;
    };
    std::vector<Choice> choices;
    std::vector<float> xs;
    engine::Sprite* face = engine::Sprite::create("bt_ok_bg.png");
    const float w = face ? face->getContentSize().width : 0;
    switch (game()->bidMode) {
        case 0:
            // A call must beat the standing one, which `odds_` holds: at odds 1 the one-point
            // button is closed and the two-point button open. Three has no condition because it is
            // the highest call.
            choices = {{"不叫", 15, "bt_cancel_bg.png", nullptr, true},
                       {"１分", 16, "bt_ok_bg.png", "bt_ok_bg2.png", odds_ <= 0},
                       {"２分", 17, "bt_ok_bg.png", "bt_ok_bg2.png", odds_ <= 1},
                       {"３分", 18, "bt_ok_bg.png", nullptr, true}};
            xs = {400 - 2 * w, 400 - w + 20, 400 + w - 20, 400 + 2 * w};
            break;
        case 1:
            if (bidGrabbed_) {
                choices = {{"不抢", 20, "bt_cancel_bg.png", nullptr, true}, {"　抢地主　", 19, "bt_ok_bg.png", nullptr, true}};
            } else {
                choices = {{"不叫", 15, "bt_cancel_bg.png", nullptr, true}, {"叫地主", 21, "bt_ok_bg.png", nullptr, true}};
            }
            xs = {400 - w + 20, 400 + w - 20};
            break;
        default: return;
    }
    // The turn may come back to the own seat with other texts: the menu is built anew.
    removeChildByTag(kBidMenu);
    std::vector<engine::MenuItem*> items;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Choice& choice = choices[i];
        engine::MenuItemSprite* item = tableButton(this, choice.image, choice.disabled, choice.tag, choice.text, "Arial", 28);
        if (!item) continue;
        // Indexed by the choice, not by the number of items made, so a button that fails to build
        // leaves a gap and does not shift the others.
        item->setPosition(xs[i], origin().y + kBidButtonsY);
        item->setEnabled(choice.enabled);
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithItems(items);
    menu->setPosition(0, 0);
    addChild(menu, 5, kBidMenu);
}

// Greys the factors the odds have already reached while the menu is open. It relies on the tags
// 26, 27 and 28 running in the order 2x, 4x, 8x: at odds 4 the loop closes 26 and 27 and leaves
// 28.
void GameRunning::updateDoubleSprite() {
    engine::Node* menu = getChildByTag(kDoubleMenu);
    if (!menu) return;
    int disabledUpTo = 0;
    if (game()->room_id != 1 && odds_ == 8) {
        disabledUpTo = 28;
    } else if (odds_ == 4) {
        disabledUpTo = 27;
    } else if (odds_ == 2) {
        disabledUpTo = 26;
    }
    for (int tag = 26; tag <= disabledUpTo; ++tag) {
        if (engine::MenuItem* item = menuItem(menu, tag)) item->setEnabled(false);
    }
}

// Presses a button from code through a temporary item that carries only the tag, held by the
// RefPtr for the length of the call. The real button's enabled state is not consulted, so handlers
// must check their own conditions.
void GameRunning::pressButton(int tag) {
    engine::RefPtr<engine::MenuItem> item(engine::MenuItem::create());
    item->setTag(tag);
    menuCallback(item.get());
}

void GameRunning::menuCallback(engine::Ref* sender) {
    MyLog("menuCallback", "start", 0);
    // While a modal child is up, every press is dropped, including those made through pressButton.
    if (getChildByTag(kModal)) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    int tag = node->getTag();
    // The hint tag doubles as pass: when the own seat has no possible play, the press is treated
    // as a pass from here on.
    if (tag == kHintItem && !canPlay_) tag = kPassItem;
    MyLog("menuCallback", "tag =", tag);
    gameData* data = game();
    playerInfo* self = own();
    switch (tag) {
        case 1: keyBackClicked(); break;
        case 2:
        case kTrusteeMenu: requestTrusteeship(); break;
        case 5:
            if (NetSetSound* settings = NetSetSound::create()) addChild(settings, 101, kSettings);
            break;
        case 9:
            if (toolbar_) {
                // A slide still under way is stopped first, so that two moves do not pull the
                // toolbar at once.
                toolbar_->stopAllActions();
                const float shownY = 480 - origin().y;
                const float height = toolbar_->getContentSize().height;
                // Toggles between the shown position and one toolbar height above it. The 10
                // points are tolerance for deciding that it is already up: with origin 0 and
                // height 60, a toolbar at 480 goes to 540, one at 540 returns to 480, and one
                // caught at 500 continues to 540.
                const float y = toolbar_->getPositionY() < shownY + height - 10 ? shownY + height : shownY;
                toolbar_->runAction(engine::MoveTo::create(0.5f, engine::Vec2(toolbar_->getPositionX(), y)));
            }
            break;
        case kPrepareMenu:
        case kWelcome:
            if (!self) break;
            // Online, the press only sends the request and the seat's state is not set here.
            // Stand-alone has no server to answer, so the prepare timer, state, tip and buttons
            // are all handled at once.
            if (!data->standAlone) {
                sendReady();
                if (data->newAccountTable) addGameHelp();
            } else {
                freePrepareTimer();
                self->state = p_s_prepare;
                addMessageTip(self, 1, TIP_PREPARE);
                chagePrepareButton();
                addGameHelp();
            }
            if (self->state == p_s_prepare) chagePrepareButton();
            break;
        case kChangeTableItem:
            if (data->standAlone || !self) break;
            // The seat's ids are copied to the session before the stand-up request goes out, so
            // they do not depend on the seat object lasting.
            data->savedOwnPlayer.room_id = self->room_id;
            data->savedOwnPlayer.table_id = self->table_id;
            data->savedOwnPlayer.user_id = self->user_id;
            data->savedOwnPlayer.view_id = self->view_id;
            sendStandUp();
            changingTable_ = true;
            freePrepareTimer();
            break;
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: bidPressed(tag); break;
        case kPlayMenu: playPressed(); break;
        case kPassItem: passPressed(); break;
        case kReselectItem: reselectPressed(); break;
        case kHintItem: hintPressed(); break;
        case 26:
        case 27:
        case 28:
        case 29: doublePressed(tag); break;
        case kShopItem: openQuickBuy(1, 1); break;
        case kCardCounterItem:
            // Stand-alone feeds the counter from the table's own played counts. Online the button
            // is a toggle: a visible strip is just hidden, and a hidden one needs a request to the
            // server first.
            if (data->standAlone) {
                addNoAd(cardCounter_.played());
            } else if (cardCounter_.shown()) {
                cardCounter_.hide();
            } else if (self) {
                Req_S_PDK_NOAD request;
                request.set_user_id(static_cast<unsigned>(self->user_id));
                sendGame(SubCmd::CardCounter, request);
                platform::Analytics::event("noad_tag");
            }
            break;
        case kTimeBoxItem: claimTimeBox(); break;
        case kTaskButton:
            if (GameInTask* panel = GameInTask::create(this)) {
                panel->setPosition(615 - origin().x, origin().y + 235);
                addChild(panel, kTaskPanelZ);
            }
            break;
        case kGiftSure: {
            removeChildByTag(kGiftSure);
            // The sign is left out when the counter is already on display.
            if (cardCounter_.shown()) break;
            engine::Sprite* sign = Global::getSign(1.0f, true);
            if (!sign) break;
            const float y = toolbar_ ? toolbar_->getPositionY() - toolbar_->getContentSize().height / 2 + 10 : 400;
            sign->setPosition(480, y);
            // The sign waits three seconds, then triggers the counter's follow-up and removes
            // itself from the table.
            sign->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::CallFuncN::create([this](engine::Node* node) {
                actionCallbackAddNoad();
                node->removeFromParent();
            })));
            addChild(sign, kCounterSignZ);
            break;
        }
        case 6:
            platform::Analytics::event("chat_tag");
            chattest();
            break;
        case kNotice: removeChildByTag(kNotice); break;
        case kHelp: removeChildByTag(kHelp); break;
        default: break;
    }
    MyLog("menuCallback", "end", 0);
}

void GameRunning::sendReady() {
    playerInfo* self = own();
    if (!self) return;
    Req_S_PDK_CREATEALREADY ready;
    ready.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    ready.set_table_id(self->table_id);
    ready.set_view_id(self->view_id);
    sendGame(SubCmd::Ready, ready);
}

void GameRunning::sendStandUp() {
    playerInfo* self = own();
    if (!self) return;
    Req_S_PDK_HOME_USERUP standUp;
    standUp.set_user_id(static_cast<unsigned>(self->user_id));
    sendGame(SubCmd::StandUp, standUp);
}

// Asks for a seat in the session's current room without naming a table. The room number is checked
// first because a generated protobuf enum field must be given a declared value.
void GameRunning::sendSitDownAgain() {
    const int room = game()->room_id;
    if (!E_GAME_ROOM_IsValid(room)) return;
    Req_S_PDK_HOME_USERDOWN sitDown;
    sitDown.set_room_id(static_cast<E_GAME_ROOM>(room));
    sendGame(SubCmd::SitDown, sitDown);
}

// Tries to play the selected cards. On success the pass count restarts, since the other seats now
// have a new play to answer, and only then does the turn move on. On failure the turn stays and a
// toast gives the reason.
void GameRunning::playPressed() {
    playerInfo* self = own();
    if (!self) return;
    // Read before the attempt, so the message chosen below reflects the selection as it was at the
    // press.
    const bool anySelected = std::any_of(self->hand.begin(), self->hand.end(), [](const _Poker& c) { return c.selected; });
    bool singleRuleBroken = false;
    if (playCard(self, singleRuleBroken)) {
        passCount_ = 0;
        setNextPlayerToPlay(self);
        return;
    }
    // The broken single-card rule comes first, as it is the most specific reason: the next seat is
    // down to one card, so a single must be the highest one held.
    if (singleRuleBroken) {
        toast("下家报单，单牌必须出最大的牌！");
    } else if (!anySelected) {
        toast("您还没选牌，请先选牌");
    } else {
        toast("非法牌型，请重新选择！");
    }
}

void GameRunning::passPressed() {
    // With nothing on the desk there is no play to pass on, so the press is ignored.
    if (deskCards().empty() || !own()) return;
    passTurn(own());
}

// Puts the hand back to unselected, in the data and on screen. Only cards marked as selected are
// moved down, because the shift is relative and would sink a card that was never raised; the mark
// must therefore be cleared after the move, not before.
void GameRunning::lowerOwnCards(playerInfo* self) {
    for (_Poker& card : self->hand) {
        if (card.selected) {
            if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) sprite->setPositionY(sprite->getPositionY() - kLift);
        }
        card.selected = false;
        card.touched = false;
    }
}

void GameRunning::reselectPressed() {
    playerInfo* self = own();
    if (!self) return;
    lowerOwnCards(self);
    chagePlayCardButton();
}

// Replaces the current selection with a suggested one. The old cards are lowered first, so the
// suggestion does not mix with what the player had picked.
void GameRunning::hintPressed() {
    playerInfo* self = own();
    if (!self) return;
    lowerOwnCards(self);
    SeatState seat = seatState(self);
    seat.marksAsTouched = true;
    pressHint(seat);
    selectPoker(engine::Vec2(0, 0), 2);
    chagePlayCardButton();
    // The touch marks served only to carry the suggestion, so they are cleared and the shades on
    // the card sprites hidden. The selected marks are left alone.
    for (_Poker& card : self->hand) {
        card.touched = false;
        if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) {
            if (engine::Node* shade = sprite->getChildByTag(0)) shade->setVisible(false);
        }
    }
}

// Takes the own seat's doubling answer: its clock and menu go, the tip and sounds play, and online
// the choice is sent. No doubling is sent as 0.
void GameRunning::doublePressed(int tag) {
    playerInfo* self = own();
    if (!self) return;
    removeChildByTag(kSeatClock + self->view_id);
    removeChildByTag(kDoubleMenu);
    int value = 0;
    if (tag == 29) {
        addMessageTip(self, 1, TIP_NO_DOUBLE);
        Global::playEffect("sound/woman/nodouble.ogg");
    } else {
        value = tag == 26 ? 2 : tag == 27 ? 4 : 8;
        addMessageTip(self, 1, tag == 26 ? TIP_DOUBLE2 : tag == 27 ? TIP_DOUBLE4 : TIP_DOUBLE8);
        // The odds never fall here, whatever the factor: at odds 4 a factor of 2 leaves them at 4,
        // and at odds 1 a factor of 8 makes them 8. The request below carries the chosen factor,
        // not the resulting odds.
        odds_ = std::max({odds_, 1, value});
        self->bidValue = odds_;
        updateOddsLabel();
        Global::playEffect("sound/woman/double.ogg");
        Global::playEffect("sound/public/double.ogg");
    }
    if (game()->standAlone) return;
    Req_S_PDK_DOUBLE_COIN request;
    request.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    request.set_table_id(self->table_id);
    request.set_view_id(self->view_id);
    request.set_double_coin(value);
    sendGame(SubCmd::DoubleCoin, request);
}

// Applies one bid answer to the own seat. `bidPassCount_` counts the seats that declined to call
// or grab; with three seats, two of them declining leaves nobody else to ask, which is why some
// cases hold the turn.
void GameRunning::bidPressed(int tag) {
    playerInfo* self = own();
    if (!self) return;
    switch (tag) {
        case 15:  // no call
            addMessageTip(self, 1, TIP_CALL_NO);
            setNextPlayerToPlay(self);
            ++bidPassCount_;
            self->bidRobbed = true;
            break;
        case 16:
        case 17: {
            const int call = tag - 15;
            // The same rule as the button's enabled state, checked again for presses that come by
            // tag alone: a call of 2 goes through at odds 1 and is dropped at odds 2.
            if (odds_ > call - 1) return;
            odds_ = call;
            self->bidValue = call;
            addMessageTip(self, 1, call == 1 ? TIP_CALL_ONE : TIP_CALL_TWO);
            setNextPlayerToPlay(self);
            break;
        }
        case 18:  // three: the highest call ends the bid where it stands
            odds_ = 3;
            self->bidValue = 3;
            addMessageTip(self, 1, TIP_CALL_THREE);
            break;
        case 19:  // grab
            addMessageTip(self, 1, TIP_GRAB_YES);
            // Each grab doubles the stake: a call sets the odds to 2, a first grab makes them 4
            // and a second 8.
            odds_ *= 2;
            self->bidValue = odds_;
            self->bidRobbed = true;
            setNextPlayerToPlay(self);
            updateOddsLabel();
            break;
        case 20:  // no grab
            ++bidPassCount_;
            addMessageTip(self, 1, TIP_GRAB_NO);
            self->bidValue = 0;
            self->bidRobbed = true;
            // The count already includes this pass. The first decliner hands the turn on; with the
            // second the bidding has no one left and the turn stays.
            if (bidPassCount_ <= 1) setNextPlayerToPlay(self);
            break;
        case 21:  // call
            // Set before the turn moves, since it decides whether the bid menu offers grabbing or
            // calling.
            bidGrabbed_ = true;
            addMessageTip(self, 1, TIP_CALL_YES);
            // When both other seats have already declined, there is no one left to grab, so the
            // turn is not passed on.
            if (bidPassCount_ <= 1) setNextPlayerToPlay(self);
            odds_ = 2;
            self->bidValue = 2;
            self->bidRobbed = false;
            updateOddsLabel();
            break;
        default: break;
    }
}

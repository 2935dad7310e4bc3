// The table's layout and the seats: head panels, labels, seat widgets.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Clock.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <cstdio>

using namespace gamerunning;

namespace {

// Child tag of the head picture inside a seat's frame. It is looked up on the frame, so it cannot
// clash with tags used directly on the table.
constexpr int kHeadPanelImage = 1;

}  // namespace

void GameRunning::initBackdrop() {
    gameData* data = game();
    if (!data->inTournament) {
        if (engine::Sprite* backdrop = engine::Sprite::create("gameRunning/all_bg3.png")) {
            backdrop->setPosition(400, 240);
            addChild(backdrop);
        }
        return;
    }
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    auto addLine = [this](const std::string& text, float y) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, "Airal", 22);
        label->setColor(engine::Color3B{0, 198, 255});
        label->setPosition(400, y);
        addChild(label);
        return label;
    };
    addLine(matchTitle(), 340);
    char text[64];
    std::snprintf(text, sizeof text, "当前第%u轮", manager->roundNum);
    addLine(Util::a2u(text), 310);
    // The score comes from the own player's record once one is seated; before that, the total held
    // by the tournament manager stands in.
    std::snprintf(text, sizeof text, "当前的分数%d", own() ? own()->score : manager->integral);
    // The only one of the three labels that is kept, because it starts hidden and has to be
    // reachable later.
    tournamentScoreLabel_ = addLine(Util::a2u(text), 280);
    tournamentScoreLabel_->setVisible(false);
}

void GameRunning::addTopLabels() {
    // Below the toolbar, which is drawn over the top band.
    const float top = 480 - origin().y - kToolbarHeight;
    // Builds a picture hanging 4 units below the toolbar with a number at its right edge. The
    // digits are a child of the badge, so their position counts from the badge's lower left corner
    // and they move with it. The result is null when either image is missing.
    auto addBadge = [this, top](const char* image, float x, int value) -> engine::LabelAtlas* {
        engine::Sprite* badge = engine::Sprite::create(image);
        if (!badge) return nullptr;
        badge->setAnchorPoint(engine::Vec2(0.5f, 1));
        badge->setPosition(x, top - 4);
        addChild(badge, 2);
        engine::LabelAtlas* digits = engine::LabelAtlas::create(twoDigits(value), "gameRunning/number_list2.png", 18, 21, '0');
        if (digits) {
            digits->setPosition(badge->getContentSize().width, 0);
            badge->addChild(digits);
        }
        return digits;
    };
    lowestLabel_ = addBadge("gameRunning/lowestScore.png", 320, lowestScore_);
    oddsLabel_ = addBadge("gameRunning/odds.png", 480, odds_);
}

// Pushes the current odds and lowest score into the badges. Either label may be null if its image
// failed to load in addTopLabels, hence the separate checks.
void GameRunning::updateOddsLabel() {
    if (oddsLabel_) oddsLabel_->setString(twoDigits(odds_));
    if (lowestLabel_) lowestLabel_->setString(twoDigits(lowestScore_));
}

void GameRunning::addToolbar() {
    toolbar_ = engine::Sprite::create("gameRunning/toolsbar.png");
    // Without the toolbar picture there is no buttons menu and no clock either, and toolbar_ stays
    // null, which mysetOpacity allows for.
    if (!toolbar_) return;
    toolbar_->setAnchorPoint(engine::Vec2(0.5f, 1));
    toolbar_->setPosition(400, 480 - origin().y);
    // Lets an opacity set on the toolbar pass down to its children, which is what mysetOpacity
    // relies on.
    toolbar_->setCascadeOpacityEnabled(true);
    const engine::Size size = toolbar_->getContentSize();
    // The offset is measured from the toolbar's right edge in steps of 77, so the first entry is
    // the rightmost button and the last one sits 348 units in.
    struct Tool {
        const char* image;
        int tag;
        float offset;
    };
    const Tool tools[] = {{"gameRunning/fhan.png", 1, 40},
                          {"gameRunning/calculator.png", 10, 40 + 77},
                          {"gameRunning/tool_tuoguan_y.png", 2, 40 + 154},
                          {"gameRunning/ddzxx.png", 6, 40 + 231},
                          {"gameRunning/set.png", 5, 40 + 308}};
    engine::Menu* menu = engine::Menu::create();
    for (const Tool& tool : tools) {
        engine::MenuItemSprite* item =
            Global::create(tool.image, engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemShrink);
        if (!item) continue;
        // All buttons share one callback, so the tag is what tells them apart. Tags do not follow
        // the order on screen; keep them when rearranging the table.
        item->setTag(tool.tag);
        item->setPosition(size.width - tool.offset, size.height / 2);
        menu->addChild(item);
    }
    menu->setPosition(0, 0);
    toolbar_->addChild(menu, 0, kToolbarMenu);
    // Keeps hours and minutes: "14:05:09" becomes "14:05". The colon directly follows '9' in
    // ASCII, so an atlas that starts at '0' can hold it as its eleventh cell.
    const std::string time = engine::Clock::formatTime("%X").substr(0, 5);
    clockLabel_ = engine::LabelAtlas::create(time, "number_list1.png", 13, 15, '0');
    if (clockLabel_) {
        clockLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        clockLabel_->setPosition(origin().x + 55, 480 - origin().y - 16);
        // The clock is added to the table, not to the toolbar, so fading the toolbar leaves it as
        // it is.
        addChild(clockLabel_, 2);
    }
    addChild(toolbar_, 2);
}

void GameRunning::mysetOpacity(std::uint8_t opacity) {
    if (toolbar_) toolbar_->setOpacity(opacity);
    if (engine::Node* tasks = getChildByTag(36)) tasks->setOpacity(opacity);
    if (engine::Node* shop = getChildByTag(kShopMenu)) shop->setOpacity(opacity);
}

// Shows a greeting on tables for new accounts and does nothing on others. Type 0 is the welcome,
// any other type the gift after a finished round. The gift needs at least one day of card counter
// use to give away; the welcome announces that gift only under the same condition.
void GameRunning::oneStartGame(int type) {
    gameData* data = game();
    if (!data->newAccountTable) return;
    const int days = ownLoginInfo().reserved2;
    char content[256];
    Alert* alert = Alert::create();
    if (!alert) return;
    int priority = 0;
    int tag = 0;
    if (type == 0) {
        if (days >= 1) {
            std::snprintf(content, sizeof content, "欢迎来到Kelvaro，系统赠送您%d金币，大喇叭2个。玩过一局后，还有神秘礼包领取哦。",
                          ownLoginInfo().coin);
        } else {
            std::snprintf(content, sizeof content, "欢迎来到Kelvaro，系统赠送您%d金币，大喇叭%d个。", ownLoginInfo().coin,
                          NetDataManagement::shareDateMange()->hornCount);
        }
        alert->setTitle("新手大礼包");
        alert->setSureTile("开始游戏");
        priority = 17;
        tag = kWelcome;
    } else {
        if (days < 1) return;
        std::snprintf(content, sizeof content, "恭喜您完成一局，系统赠送您%d天记牌器使用权。", days);
        alert->setTitle("神秘礼包");
        alert->setSureTile("确定");
        priority = 19;
        tag = kGift;
    }
    alert->setContent(content);
    // The welcome gets -17 - 128 = -145 and the gift -19 - 128 = -147, so the gift has the lower
    // value of the two.
    alert->touchPriority = -priority - 128;
    alert->alertDelegate = this;
    alert->bulidTheAlert();
    alert->setTag(tag);
    addChild(alert, 8);
}

// The right-hand neighbour is the view after our own, with the last view wrapping round to 0.
// Gives false while no own player is seated.
bool GameRunning::isRightSeat(const playerInfo* player) const {
    const playerInfo* self = own();
    return self && player && player->view_id == (self->view_id + 1) % kSeats;
}

// Places are relative to our own view: own at the lower left, the next view at the upper right,
// any other at the upper left. With own view 0, view 1 goes right and view 2 left. While no own
// player is set, as after refreshUI, the view id in savedOwnPlayer is used instead.
engine::Vec2 GameRunning::seatPosition(int viewId) const {
    const engine::Vec2 o = origin();
    const int ownView = own() ? own()->view_id : gameData::sharedGameData()->savedOwnPlayer.view_id;
    if (viewId == ownView) return engine::Vec2(o.x + 60, o.y + 210);
    if (viewId == (ownView + 1) % kSeats) return engine::Vec2(740 - o.x, 380 - o.y);
    return engine::Vec2(o.x + 60, 380 - o.y);
}

// Gives null for a null player or a view outside the valid range; otherwise it looks up the
// following view, wrapping at the last one.
playerInfo* GameRunning::getNextPlayer(const playerInfo* player) const {
    if (!player || !validView(player->view_id)) return nullptr;
    return seatByView((player->view_id + 1) % kSeats);
}

bool GameRunning::getNextPlayerIsIdentity(const playerInfo* player) const {
    (void)getNextPlayer(player);
    return false;
}

// The node lies on the table itself, not in the head panel. Callers must expect null for a null
// player or a seat whose widgets are not built.
engine::Node* GameRunning::playedNode(const playerInfo* player) {
    return player ? player->seatWidgets[kPlayedCards] : nullptr;
}

// Builds the widgets of one seat, or of every listed player when called with null. Safe to repeat,
// since a player who already has a head panel is skipped.
void GameRunning::addUserUI(playerInfo* player) {
    gameData* data = game();
    if (!player) {
        for (engine::Ref* object : *data->players) addUserUI(static_cast<playerInfo*>(object));
        return;
    }
    MyLog("GameRunning::addUserUI", "player.user_id=", player->user_id);
    MyLog("GameRunning::addUserUI", "player.view_id=", player->view_id);
    if (!validView(player->view_id) || player->seatNode) return;
    playerInfo& saved = data->savedOwnPlayer;
    const int selfId = NetDataManagement::shareDateMange()->selfUserId;
    if (player->user_id != selfId && own() && player->view_id == own()->view_id) {
        MyLog("GameRunning::addUserUI error", "player->gameid=", player->user_id);
    }
    // Second half of the handover begun in refreshUI: the panel kept from the last round moves to
    // the new record instead of being built again. The saved pointers are then cleared, so that
    // only one record refers to the nodes.
    if (saved.seatNode && player->user_id == selfId) {
        // Must be set before seatPosition is called below, which compares the view with that of
        // the own player.
        data->ownPlayer = player;
        player->seatNode = saved.seatNode;
        player->seatWidgets = saved.seatWidgets;
        saved.seatNode = nullptr;
        saved.seatWidgets.fill(nullptr);
        player->seatNode->setPosition(seatPosition(player->view_id));
        MyLog("addUserUI error repeated loading", "", 0);
        return;
    }
    // Set ahead of isOwn and seatPosition, since both depend on who the own player is.
    if (player->user_id == selfId) data->ownPlayer = player;
    const bool isOwn = player == own();

    engine::Sprite* frame = engine::Sprite::create("mainfaceNew/headb.png");
    // seatNode is still null at this point, so a later call can try again.
    if (!frame) return;
    frame->setPosition(seatPosition(player->view_id));
    const engine::Size box = frame->getContentSize();
    engine::Node* head = nullptr;
    if (data->standAlone) {
        head = engine::Sprite::create(player->sex == 1 ? "icon_default_man.png" : "icon_default_women.png");
    } else if (PersonImage* image = PersonImage::create()) {
        image->updateImage(player->image_id, player->sex, player->user_id, player->view_id, true);
        head = image;
    }
    if (head) {
        const engine::Size size = head->getContentSize();
        // Stretches the picture to 60 by 60 whatever its shape: 120 by 90 is scaled by 0.5 and
        // about 0.67. The check keeps an empty picture from causing a division by zero.
        if (size.width > 0 && size.height > 0) {
            head->setScaleX(60 / size.width);
            head->setScaleY(60 / size.height);
        }
        head->setPosition(box.width / 2, box.height / 2);
        frame->addChild(head, 0, kHeadPanelImage);
    }
    // The same frame image once more, added after the head picture so that it is drawn over it.
    if (engine::Sprite* cover = engine::Sprite::create("mainfaceNew/headb.png")) {
        cover->setPosition(box.width / 2, box.height / 2);
        frame->addChild(cover);
    }
    // The name is shortened in the converted encoding and converted back for the label.
    const std::string shown = Global::abbreviate(Util::u2a(player->nickname), 5, "…");
    engine::LabelTTF* name = engine::LabelTTF::create(Util::a2u(shown), "Arial", 14);
    name->setPosition(box.width / 2, box.height + 10);
    if (player->is_vip) name->setColor(engine::Color3B{255, 0, 0});
    frame->addChild(name);

    engine::LabelTTF* coins = engine::LabelTTF::create(Global::GetMoney2(player->coins), "Airal", 15);
    // Child positions start at the frame's lower left corner, so negative heights put the coins
    // and card count beneath the panel.
    coins->setPosition(box.width / 2, -12);
    frame->addChild(coins);
    if (engine::Sprite* icon = engine::Sprite::create("tankuang/jb.png")) {
        // Left of the amount, which it would cover otherwise.
        icon->setScale(0.6f);
        icon->setAnchorPoint(engine::Vec2(1, 0.5f));
        icon->setPosition(0, coins->getContentSize().height / 2);
        coins->addChild(icon);
    }
    engine::Sprite* back = engine::Sprite::create("card_back.png");
    engine::LabelAtlas* count = engine::LabelAtlas::create(twoDigits(player->pokerNum), "number_list4.png", 9, 15, '0');
    if (back) {
        back->setPosition(box.width / 2, -40);
        // Our own hand size is not shown. The back and the count are still created hidden, and the
        // count is added second so the digits lie on the back.
        back->setVisible(!isOwn);
        frame->addChild(back);
    }
    if (count) {
        count->setScale(0.8f);
        count->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        count->setPosition(box.width / 2, -40);
        count->setVisible(!isOwn);
        frame->addChild(count);
    }
    engine::LabelTTF* score = nullptr;
    // The score takes the same spot as the coins, so the coins are hidden rather than left out and
    // their label can still be updated. Outside tournaments the score slot stays null.
    if (data->inTournament) {
        score = engine::LabelTTF::create(std::to_string(player->score), "Airal", 15);
        score->setPosition(box.width / 2, -12);
        frame->addChild(score);
        coins->setVisible(false);
    }
    engine::Sprite* played = engine::Sprite::create("transparent.png");
    if (played) addChild(played, 2);
    addChild(frame, 2);
    // Has to be set before the marks below: addOffLineImage and addMessageTip return at once when
    // the player has no head panel.
    player->seatNode = frame;
    // The order must match the widget indexes such as kPlayedCards, kCardCount, kCoinLabel and
    // kScoreLabel, through which the other methods read this array. The last slot starts empty.
    player->seatWidgets = {played, count, coins, score, nullptr};

    // Comes before the offline mark on purpose: for an offline player addOffLineImage removes the
    // trustee mark again, so only the offline one remains.
    if (player->isTrusteeship) chageHeadImageToTrusteeshipImage(player);
    addOffLineImage(player);
    if (engine::Sprite* vip = player->vip_level > 0 ? NetGameHelp::initVipSprite(player->vip_level) : nullptr) {
        vip->setAnchorPoint(engine::Vec2(1, 0));
        vip->setPosition(box.width, 0);
        frame->addChild(vip);
    }
    if (player->state == p_s_prepare) addMessageTip(player, 1, TIP_PREPARE);
    if (isOwn && player->state == p_s_prepare) chagePrepareButton();
}

void GameRunning::addMessageTip(playerInfo* player, int mode, int tip) {
    if (!player || !player->seatNode) {
        MyLog("error headSpriteKuang is null", "", 0);
        return;
    }
    MessageTip* image = MessageTip::create(mode, tip);
    if (!image) return;
    const engine::Vec2 seat = player->seatNode->getPosition();
    // Tips sit 80 units towards the middle of the table: left of the right-hand seat, right of the
    // others. With a zero origin that is x 660 and x 140.
    image->setPosition(isRightSeat(player) ? seat.x - 80 : seat.x + 80, seat.y);
    const int markTag = kReadyMark + player->view_id;
    // Only a ready tip takes the per-view tag, and only while it is free. removeSeat and refreshUI
    // find the mark by that tag.
    if (tip == TIP_PREPARE && !getChildByTag(markTag)) {
        addChild(image, 5, markTag);
    } else {
        addChild(image, 5);
    }
}

// Does nothing for a player who is online, has no panel or already carries the mark, so it can be
// called repeatedly. The player must not be null.
void GameRunning::addOffLineImage(playerInfo* player) {
    if (!player->isOffLine || !player->seatNode || player->seatNode->getChildByTag(kHeadOfflineMark)) return;
    if (engine::Sprite* mark = engine::Sprite::create("gameRunning/dxl.png")) {
        const engine::Size size = player->seatNode->getContentSize();
        mark->setPosition(size.width / 2, size.height / 2);
        player->seatNode->addChild(mark, 0, kHeadOfflineMark);
    }
    player->seatNode->removeChildByTag(kHeadTrusteeMark);
}

void GameRunning::updatePokerNum() {
    for (engine::Ref* object : *game()->players) {
        auto* player = static_cast<playerInfo*>(object);
        // In a stand-alone game the hand is held locally and is the source of the count; otherwise
        // pokerNum is shown as it stands.
        if (game()->standAlone) player->pokerNum = static_cast<std::uint32_t>(player->hand.size());
        setLabelText(player->seatWidgets[kCardCount], twoDigits(player->pokerNum));
    }
}

void GameRunning::updateUserMoneyUI(playerInfo* player) {
    if (player) setLabelText(player->seatWidgets[kCoinLabel], Global::GetMoney2(player->coins));
}

void GameRunning::updateUserScoreUI(playerInfo* player) {
    if (player) setLabelText(player->seatWidgets[kScoreLabel], std::to_string(player->score));
}

void GameRunning::removeSeatWidgets(playerInfo* player) {
    // The played-cards node sits on the table; the labels go with the head panel, so the panel
    // goes last.
    for (engine::Node* widget : player->seatWidgets) {
        // Labels whose parent is the head panel are passed over here and leave together with it
        // below.
        if (widget && widget->getParent() == this) widget->removeFromParent();
    }
    if (player->seatNode) player->seatNode->removeFromParent();
    // Clearing the pointers also lets addUserUI build this seat anew, as it skips players with a
    // seatNode.
    player->seatNode = nullptr;
    player->seatWidgets.fill(nullptr);
}

// Drops the record but leaves its nodes alone; removeSeat and refreshUI deal with those
// beforehand. The player must not be used after this call.
void GameRunning::forgetSeat(playerInfo* player) {
    // The record is freed with its removal: no pointer of the table may keep it.
    if (own() == player) game()->ownPlayer = nullptr;
    if (deskPlayer_ == player) deskPlayer_ = nullptr;
    if (currentPlayer_ == player) currentPlayer_ = nullptr;
    game()->players->removeObject(player);
}

// Takes one player off the table. The ready mark, widgets and head image slot all need the record
// or its view id, so forgetSeat comes last.
void GameRunning::removeSeat(playerInfo* player) {
    if (!player) return;
    removeChildByTag(kReadyMark + player->view_id);
    removeSeatWidgets(player);
    // The view id is used as an array index here, hence the range check.
    if (validView(player->view_id)) NetDataManagement::shareDateMange()->seatHeadImage[static_cast<std::size_t>(player->view_id)] = {};
    forgetSeat(player);
}

// Works on the records only and touches no nodes. The loop ends because forgetSeat shortens the
// list on each pass.
void GameRunning::removeAllSeats() {
    while (game()->players->count() > 0) forgetSeat(static_cast<playerInfo*>(game()->players->lastObject()));
}

// Clears the table for another round. Records go for all players, but the own head panel stays on
// the table and is parked in savedOwnPlayer until addUserUI gives it to the new own record.
void GameRunning::refreshUI() {
    gameData* data = game();
    while (data->players->count() > 0) {
        auto* player = static_cast<playerInfo*>(data->players->lastObject());
        // The comparison must come before forgetSeat, which resets the own player.
        if (player == own()) {
            data->savedOwnPlayer.seatNode = player->seatNode;
            data->savedOwnPlayer.seatWidgets = player->seatWidgets;
            // The record is about to go, so the parked copy becomes the only one pointing at the
            // panel.
            player->seatNode = nullptr;
            player->seatWidgets.fill(nullptr);
        } else {
            removeSeatWidgets(player);
        }
        forgetSeat(player);
    }
    // Ready marks and seat clocks hang on the table by view number, not in the widgets array, so
    // they are removed for every view, occupied or not.
    for (int i = 0; i < kSeats; ++i) {
        removeChildByTag(kReadyMark + i);
        removeChildByTag(kSeatClock + i);
    }
    stateTimer_ = 0.23f;
    passCount_ = 0;
    canPlay_ = false;
    currentPlayer_ = nullptr;
    deskPlayer_ = nullptr;
    clearDesk();
    resultPanel_ = nullptr;
    leaveReason_ = 0;
    idleKicked_ = false;
    outOfRange_ = false;
    cardCounter_.clear();
    data->turnTime = 30;
    // Done after the seats and desk are cleared, so that textures only they used can be released.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::Random::srand48(static_cast<long>(engine::Clock::now().seconds));
    data->gameState = g_s_none;
    data->bidMode = 1;
    // Shows the welcome on tables for new accounts; elsewhere the call returns immediately.
    oneStartGame(0);
}

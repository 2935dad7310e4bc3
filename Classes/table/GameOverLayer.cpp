/*
 * Shows the result of a hand from the static rows in gameOverData, with buttons to play on, share
 * or close. The rows must be filled before create(), because init() reads them once to build the
 * table; sharing reads them again for the own player's result. init() also puts the players array
 * in seat order for the next hand. Each button ends in the table removing this layer, after a
 * ready request where one applies.
 */
#include "table/GameOverLayer.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionInterval.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "table/GameRunning.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"
#include "widgets/trendsNum.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <new>

namespace {

constexpr int kPriority = 23;
constexpr int kFirstTournamentRoom = 100;
constexpr engine::Color3B kOwnRowColour{255, 243, 1};
// Indexed by room id, 0 to 4; shareText() checks the range before using it.
const char* const kRoomNames[] = {"新手场", "初级场", "中级场", "高级场", "土豪场"};

void addLabel(engine::Node* parent, const std::string& text, float size, float x, float y) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Airal", size);
    label->setPosition(x, y);
    parent->addChild(label);
}

// Finds the own player's row by user id, not by position. The result is null when there is no own
// player or no row carries that id.
const GameOverLayer::Row* ownRow() {
    const playerInfo* own = gameData::sharedGameData()->ownPlayer;
    if (!own) return nullptr;
    for (const GameOverLayer::Row& row : GameOverLayer::gameOverData) {
        if (row.userId == own->user_id) return &row;
    }
    return nullptr;
}

void sendReadyIfInRange() {
    gameData* game = gameData::sharedGameData();
    const playerInfo* own = game->ownPlayer;
    const auto& record = NetDataManagement::shareDateMange()->loginRecord.body;
    const int room = game->room_id;
    // The room id indexes the coin limits below, so it has to be checked before they are read.
    if (!own || room < 0 || room >= _LOGININ_INFO::kRooms) return;
    // Both limits are inclusive. A player outside them sends nothing, and the result layer still
    // closes.
    if (own->coins < record.min_inroom_coin[room] || own->coins > record.max_inroom_coin[room]) return;
    Req_S_PDK_CREATEALREADY ready;
    ready.set_room_id(static_cast<E_GAME_ROOM>(own->room_id));
    ready.set_table_id(own->table_id);
    ready.set_view_id(own->view_id);
    BSDSocketTest::sendMsg(SubCmd::Ready, CommandTable::requestMain(SubCmd::Ready), &ready);
}

}  // namespace

std::array<GameOverLayer::Row, 3> GameOverLayer::gameOverData;

GameOverLayer* GameOverLayer::create() {
    auto* layer = new (std::nothrow) GameOverLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The name is converted to GBK for shortening and back to UTF-8 for the label.
std::string GameOverLayer::shownName(const std::string& nickname) {
    return Util::a2u(Global::abbreviate(Util::u2a(nickname), kNameLength, "…"));
}

bool GameOverLayer::init() {
    if (!engine::Layer::init()) return false;
    gameData* game = gameData::sharedGameData();
    const bool tournament = game->inTournament;
    nPriority = kPriority;
    addChild(LayerHeightPriority::ShieldButton());
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B{0, 0, 0, 127});
    dim->setPosition(0, 0);
    addChild(dim);

    engine::Sprite* panel = engine::Sprite::create("gameplayerinfo/bj.png");
    if (!panel) return false;
    panel->setPosition(400, 480);
    // The panel drops in from y 480 to y 240 within 0.2 seconds. Everything added to it below
    // moves along.
    panel->runAction(engine::MoveTo::create(0.2f, engine::Vec2(400, 240)));
    addChild(panel, 1, kPanelTag);
    const engine::Size size = panel->getContentSize();
    const float w = size.width;
    const float h = size.height;

    engine::LayerColor* table = engine::LayerColor::create(engine::Color4B{1, 63, 116, 255}, 530, 200);
    // The layer is placed by its lower left corner, so half its 530 by 200 size is taken off to
    // centre it, with a shift of 2 left and 10 up.
    table->setPosition(w / 2 - 265 - 2, h / 2 + 10 - 100);
    panel->addChild(table);
    engine::LayerColor* header = engine::LayerColor::create(engine::Color4B{0, 56, 104, 255}, 528, 47);
    // 153 + 47 = 200, so the header's top edge meets that of the table.
    header->setPosition(0, 153);
    table->addChild(header);
    addLabel(header, Util::a2u("玩家昵称"), 24, 106, 23.5f);
    addLabel(header, Util::a2u("剩余张数"), 24, 264, 23.5f);
    addLabel(header, Util::a2u(tournament ? "分数" : "金币"), 24, 442, 23.5f);

    if (!tournament) {
        if (engine::Sprite* badge = engine::Sprite::create("gameOver/odds.png")) {
            const engine::Size b = badge->getContentSize();
            badge->setPosition(w - b.width - 90, h - b.height - 22);
            panel->addChild(badge);
            // Any multiple other than 2, 4 or 8 keeps this picture.
            const char* image = "noDouble.png";
            switch (game->handMultiple) {
                case 2: image = "double2.png"; break;
                case 4: image = "double4.png"; break;
                case 8: image = "double8.png"; break;
                default: break;
            }
            if (engine::Sprite* multiple = engine::Sprite::create(image)) {
                multiple->setAnchorPoint(engine::Vec2(0, 0.5f));
                multiple->setScale(0.7f);
                multiple->setPosition(b.width, b.height / 2 + 5);
                badge->addChild(multiple);
            }
        }
    }

    const playerInfo* own = game->ownPlayer;
    for (std::size_t i = 0; i < gameOverData.size(); ++i) {
        const Row& row = gameOverData[i];
        // The rows lie at heights 135, 80 and 25, all below the header that starts at 153.
        const float y = 135 - 55 * static_cast<float>(i);
        engine::LabelTTF* name = engine::LabelTTF::create(shownName(row.nickname), "Airal", 24);
        name->setPosition(106.25f, y);
        table->addChild(name);
        engine::LabelTTF* left = engine::LabelTTF::create(std::to_string(row.cardsLeft), "Airal", 30);
        left->setPosition(265, y);
        table->addChild(left);
        // A zero amount counts as a gain, so it gets the plus sign and the first digit set.
        const bool gain = row.amount >= 0;
        if (trendsNum* amount = trendsNum::create("0", gain ? "gameOver/num1.png" : "gameOver/num2.png", 16, 20, '0')) {
            // The digits show only the size of the amount. The sign is a separate picture, placed
            // to the left of them.
            amount->setNum(std::llabs(static_cast<long long>(row.amount)));
            amount->setTime(8);
            amount->setScale(1.1f);
            amount->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            amount->setPosition(443.75f, y);
            if (engine::Sprite* sign = engine::Sprite::create(gain ? "gameOver/jia.png" : "gameOver/jian.png")) {
                sign->setAnchorPoint(engine::Vec2(0, 0));
                sign->setPosition(-sign->getContentSize().width, 0);
                amount->addChild(sign);
            }
            table->addChild(amount);
        }
        if (own && row.userId == own->user_id) {
            name->setColor(kOwnRowColour);
            left->setColor(kOwnRowColour);
        }
    }

    // Winning is judged by the own player having no cards left, not by the amount. A missing own
    // player gets the lost title.
    if (engine::Sprite* title = engine::Sprite::create(own && own->pokerNum == 0 ? "gameOver/win.png" : "gameOver/lost.png")) {
        title->setPosition(w / 2, h - 7);
        panel->addChild(title);
    }

    LayerHeightPriority* menu = LayerHeightPriority::create();
    menu->setPosition(0, 0);
    // Collects the shared steps of the three buttons. The tag decides what menuCallBack() does,
    // and a null caption leaves the picture bare.
    auto button = [this, menu](const char* image, int tag, const char* caption, engine::Vec2 at) {
        engine::MenuItemSprite* item =
            Global::create(image, engine::menuCallback(this, &GameOverLayer::menuCallBack), kMenuItemGrey);
        if (!item) return;
        item->setTag(tag);
        item->setPosition(at);
        if (caption) {
            engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(caption), "Airal", 22);
            const engine::Size box = item->getContentSize();
            label->setPosition(box.width / 2, box.height / 2 + 2);
            item->addChild(label);
        }
        menu->addChild(item);
    };
    // Tournaments offer no further hand from here, so the share button takes the middle instead of
    // the left side.
    if (!tournament) button("gameRunning/huanzhuo.png", 0, "再来一局", engine::Vec2(w - 130, 45));
    button("gameRunning/zb-01.png", 1, "分享给好友", engine::Vec2(tournament ? w / 2 : 120, 45));
    button("gameOver/close.png", 2, nullptr, engine::Vec2(w - 25, h - 15));
    panel->addChild(menu);

    // The next hand's layout relies on seats in ascending view id order.
    std::vector<engine::RefPtr<engine::Ref>> seats(game->players->begin(), game->players->end());
    // Being stable, the sort leaves players with equal view ids in their present order.
    std::stable_sort(seats.begin(), seats.end(), [](const engine::RefPtr<engine::Ref>& a, const engine::RefPtr<engine::Ref>& b) {
        return static_cast<playerInfo*>(a.get())->view_id < static_cast<playerInfo*>(b.get())->view_id;
    });
    // The sorted copy holds its own references. Writing the first seat pushes another player out
    // of the array, and that player has to stay alive until written back at a later index.
    for (std::size_t i = 0; i < seats.size(); ++i) game->players->replaceObjectAtIndex(i, seats[i].get());
    return true;
}

std::string GameOverLayer::shareText() {
    gameData* game = gameData::sharedGameData();
    const Row* row = ownRow();
    // Without an own row there is no result to tell, and the text is just "0".
    if (!row) return "0";
    const int room = game->room_id;
    // At most 99 bytes, never half a character.
    char roomName[100] = "0";
    if (room >= 0 && room <= 4) {
        Alert::copyField(roomName, kRoomNames[room]);
    } else if (room >= kFirstTournamentRoom) {
        // Tournament room ids start at 100, so room 103 looks up match 3. For ids 5 to 99, or a
        // match that isn't found, the name stays "0".
        if (const QZMatchProto::MatchInfo* match = PlaygroundManage::sharedPlayGroundManage()->match(room - kFirstTournamentRoom)) {
            Alert::copyField(roomName, Util::u2a(match->match_title()));
        }
    }
    const char* unit = game->inTournament ? "分数" : "金币";
    const long long amount = row->amount;
    char text[256];
    if (amount > 0) {
        std::snprintf(text, sizeof text, "小伙伴们，我在Kelvaro%s人品爆发，赢了%lld%s，大家快来玩吧！", roomName, amount, unit);
    } else if (amount == 0) {
        std::snprintf(text, sizeof text, "小伙伴们，我在Kelvaro%s运气平平，没输没赢，大家快来玩吧！", roomName);
    } else {
        // The wording already says the amount was lost, so it is negated: -500 is printed as 500.
        std::snprintf(text, sizeof text, "小伙伴们，我在Kelvaro%s手气不顺，输了%lld%s，大家快来帮我复仇吧！", roomName,
                      -amount, unit);
    }
    char shared[100];
    // The finished line is held to the same 99 bytes as the room name, so a long match title can
    // cost it its closing words.
    Alert::copyField(shared, text);
    return shared;
}

void GameOverLayer::menuCallBack(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The layer has to be a direct child of the table; under any other parent the buttons do
    // nothing.
    auto* table = dynamic_cast<GameRunning*>(getParent());
    if (!item || !table) return;
    gameData* game = gameData::sharedGameData();
    // removeGameOverLayer() takes this layer off the table while its own method is still running,
    // so a reference is held until the method returns.
    engine::RefPtr<GameOverLayer> keep(this);
    switch (item->getTag()) {
        case 0:
            if (!game->standAlone) sendReadyIfInRange();
            break;
        case 1:
            game->isInTwoPage = true;
            // The text is built while the rows and the room still describe the hand just finished,
            // before the ready request goes out.
            NetGameHelp::saveTheScreenWitnJni(shareText(), 4, 1, "startShareActivityNew");
            // Sharing also signs the player up for the next hand, as the first button does, except
            // in a tournament or stand-alone play.
            if (!game->standAlone && !game->inTournament) sendReadyIfInRange();
            break;
        // The close button, tag 2, only removes the layer and sends no ready request.
        default: break;
    }
    table->removeGameOverLayer();
}

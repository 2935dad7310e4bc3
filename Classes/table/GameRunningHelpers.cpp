/*
 * Gives the table scene's files short access to the shared game data, the screen origin, the toast
 * and the connection, and converts between cards, numbers, text and widgets. The functions keep no
 * state of their own; they go to the shared objects on each call.
 */
#include "table/GameRunningHelpers.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"

#include "Match.pb.h"

#include <cstdio>

namespace gamerunning {

gameData* game() { return gameData::sharedGameData(); }
engine::Vec2 origin() { return engine::Director::getInstance()->getVisibleOrigin(); }

bool validView(int view) { return view >= 0 && view < kSeats; }

std::string matchTitle() {
    if (gameData::sharedGameData()->standAlone) return "test";
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    const QZMatchProto::MatchInfo* match = manager->match(manager->selectIndex);
    return match ? match->match_title() : std::string();
}

void toast(const char* text) { MessageTip::sharedMessageTip()->setString(Util::a2u(text)); }

// Pads to at least two digits and does not cut longer numbers: 7 becomes "07", 123 stays "123".
std::string twoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// Inverts the z-order, so a greater getPokerZOrder gives a smaller tag. Adding and finding a
// card's sprite must both go through this function.
int cardTag(const _Poker& card) { return 48 - Global::getPokerZOrder(card); }

void setLabelText(engine::Node* node, const std::string& text) {
    // Accepts either label class; a null node or one of another class is left alone.
    if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(node)) atlas->setString(text);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

void addCaption(engine::Node* item, const char* text, const char* font, float size, float raise) {
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(text), font, size);
    const engine::Size box = item->getContentSize();
    label->setPosition(box.width / 2, box.height / 2 + raise);
    item->addChild(label);
}

void sendGame(int sub, const google::protobuf::MessageLite& message) {
    // The main command is looked up from the sub command, so callers pass just the latter.
    BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CommandTable::requestMain(sub), &message);
}

void zeroHeadImages() { NetDataManagement::shareDateMange()->seatHeadImage.fill({}); }

}  // namespace gamerunning

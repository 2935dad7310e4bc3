#pragma once

// What the table scene's files share: the layout constants, the seat widgets, and short ways to
// the game state, the login record and the session. Internal to Classes/table.

#include "engine/Geometry.h"
#include "core/NetDataManagement.h"

#include <string>

namespace engine {
class Node;
}
namespace google::protobuf {
class MessageLite;
}
class gameData;
struct _Poker;

namespace gamerunning {

constexpr int kHandSlots = 16;
constexpr float kLift = 15;
constexpr int kSeats = 3;
constexpr float kHandY = 68;
constexpr float kButtonsY = 170;
constexpr float kToolbarHeight = 60;
constexpr float kBidButtonsY = 220;
constexpr int kHeadOfflineMark = 2;
constexpr int kHeadTrusteeMark = 3;

// Played-cards node, card-count label, coin label and score label of a seat.
enum SeatWidget { kPlayedCards = 0, kCardCount = 1, kCoinLabel = 2, kScoreLabel = 3 };

gameData* game();
engine::Vec2 origin();

bool validView(int view);

// The title of the chosen match ("test" in stand-alone mode).
std::string matchTitle();

void toast(const char* text);

std::string twoDigits(long long value);

int cardTag(const _Poker& card);

void setLabelText(engine::Node* node, const std::string& text);

// A caption centred on a menu item.
void addCaption(engine::Node* item, const char* text, const char* font, float size, float raise = 0);

void sendGame(int sub, const google::protobuf::MessageLite& message);

void zeroHeadImages();

}  // namespace gamerunning

#include "core/gameData.h"

#include "core/NetDataManagement.h"
#include "engine/FileUtils.h"

namespace {
gameData* instance = nullptr;
}

gameData::gameData()
    : players(engine::Array::createWithCapacity(kMaxPlayers)),
      writablePath(engine::FileUtils::getInstance()->getWritablePath()) {}

gameData* gameData::sharedGameData() {
    if (instance == nullptr) {
        instance = new gameData();
    }
    return instance;
}

void gameData::end() {
    if (instance == nullptr) {
        return;
    }
    for (NetDataManagement::SeatHeadImage& slot : NetDataManagement::shareDateMange()->seatHeadImage) {
        slot = NetDataManagement::SeatHeadImage{};
    }
    instance->ownPlayer = nullptr;
    instance->players->removeAllObjects();
    instance->deck.clear();
    instance->cardList.clear();
    delete instance;
    instance = nullptr;
}

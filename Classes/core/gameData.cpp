/*
 * Creates, empties and frees the process's one heap-allocated game record, and loads its time-box
 * steps. A pointer kept across end() dangles, because the next sharedGameData() builds a new
 * object.
 */
#include "core/gameData.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "engine/FileUtils.h"

#include <algorithm>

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
    // This cache belongs to another singleton, so deleting the record would leave it filled.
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

void gameData::takeTimeBoxSteps(std::span<const std::int32_t> steps) {
    if (steps.size() > timeBoxSteps.size()) {
        MyLog("error", "CMD_PDK_HOME_SERVER_USERDOWN time_coin size > 5", static_cast<int>(steps.size()));
    }
    // Zeroing first clears the tail: 3 steps leave entries 3 and 4 at 0, and a list of 7 is logged
    // and cut to its first five.
    timeBoxSteps.fill(0);
    std::copy_n(steps.begin(), std::min(steps.size(), timeBoxSteps.size()), timeBoxSteps.begin());
}

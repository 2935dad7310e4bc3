#pragma once

#include "core/gameData.h"
#include "engine/Director.h"
#include "support/LoggedInFixture.h"
#include "table/Loading.h"
#include "ted.pb.h"

namespace testsupport {

// A logged-in client that enters room 2 through the loading scene; the server seats it with
// two other players when asked.
class TableFixture : public LoggedInFixture {
protected:
    static constexpr int kRoom = 2;
    static constexpr int kTable = 7;

    static S_PDK_USER_INFO seat(int userId, int view, int coins = 5000) {
        S_PDK_USER_INFO info;
        info.set_user_id(userId);
        info.set_sex(1);
        info.set_user_name("p" + std::to_string(userId));
        info.set_image_id("0");
        info.set_coins(coins);
        info.set_goldingot(0);
        info.set_is_vip(0);
        info.set_room_id(static_cast<E_GAME_ROOM>(kRoom));
        info.set_table_id(kTable);
        info.set_view_id(static_cast<unsigned>(view));
        info.set_position_id(1);
        info.set_age(20);
        info.set_win(0);
        info.set_fail(0);
        info.set_addr("");
        info.set_tel("");
        info.set_note("");
        return info;
    }

    std::string seating() const {
        Ans_S_PDK_HOME_USERDOWN answer;
        answer.set_max_double(0);
        *answer.add_user_info() = seat(login.userId, 0, static_cast<int>(login.coins));
        *answer.add_user_info() = seat(5001, 1);
        *answer.add_user_info() = seat(5002, 2);
        return FakeGameServer::messageFrame(519, 102, answer);
    }

    void startLoading() {
        gameData::sharedGameData()->room_id = kRoom;
        engine::Director::getInstance()->replaceScene(Loading::scene(Loading::kToRoomTable));
    }
};

}  // namespace testsupport

#pragma once

#include "model/QZObjectBase.h"

#include <cstdint>
#include <string>

// Body of the login record: the player's data from the login answer, kept current by the
// answer handlers. It holds text members, so it is copied member by member.
struct _LOGININ_INFO {
    static constexpr int kRooms = 111;

    std::int32_t leadWord = 0;
    char user_name[63] = {};
    char image_id[63] = {};
    std::uint8_t sex = 0;
    std::int32_t user_id = 0;
    std::int32_t coin = 0;
    std::int32_t ingot = 0;
    std::int32_t online_count = 0;
    std::uint8_t time_out_setting = 0;
    std::uint16_t sys_msg_num = 0;
    std::uint8_t is_married = 0;
    std::uint8_t qid1 = 0;
    std::int32_t day_task_login = 0;
    std::int32_t continue_play_days = 0;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    std::int32_t reserved3 = 0;
    std::int32_t spouse_id = 0;
    std::int32_t goods1 = 0;
    std::int32_t goods2 = 0;
    std::int32_t goods3 = 0;
    std::int32_t goods4 = 0;
    std::int32_t goods5 = 0;
    std::int32_t goods6 = 0;  // loudspeakers
    std::int32_t min_inroom_coin[kRooms] = {};
    std::int32_t ante_room_coin[kRooms] = {};
    std::int32_t max_inroom_coin[kRooms] = {};
    std::int32_t gift_egg = 0;
    std::int32_t gift_kiss = 0;
    std::int32_t gift_car = 0;
    std::int32_t gift_plane = 0;
    std::int32_t gift_house = 0;
    std::int32_t gift_ring = 0;
    std::int32_t gift_ring2 = 0;
    // Per room: egg, kiss, car, wallet and house prices, then three words left 0.
    std::uint32_t gift_price[kRooms][8] = {};
    char vip_endtime[90] = {};
    std::uint32_t noad_num = 0;
    std::uint32_t today_haveplay_num = 0;
    std::uint32_t vip_level = 0;
    bool is_vip = false;
    std::string reservedTexts[50];
    std::int32_t day_Task_reward[8] = {};
    std::uint32_t system_task_coin[20] = {};
    std::uint32_t day_task_coin[20] = {};
    std::uint32_t day_task_done[20] = {};
    std::uint32_t system_task_done[20] = {};
    std::uint32_t day_task_coupon[20] = {};
    std::uint32_t system_task_coupon[20] = {};
    std::string activity_tile;
    std::string activity_Time;
    std::string activity_details;
    std::string activity_reserved;
    std::string notice_details;
    std::uint32_t charge_num = 0;
    std::uint32_t day_login_charge = 0;
    bool vip_get_coin = false;
    std::uint32_t day_logon_vip[9] = {};
    std::uint32_t extra_buy_vip_coin[9] = {};
    std::uint32_t extra_buy_vip_bill[9] = {};
    std::uint32_t vip_task_coin[9] = {};
    std::uint32_t hornprice = 0;
};

// The login record (main 0, sub 102). Its byte image is 6,116 bytes: the members at their fixed
// offsets, each text a 4-byte slot that stays zero, since texts cannot travel as bytes. Decoding
// an image sets every fixed member and empties the texts.
class S_LOGIN_SERVER_LOGININ : public QZObjectBase {
public:
    static constexpr int kBodySize = 6116;

    S_LOGIN_SERVER_LOGININ();

    int Decode(MsgBuffer& buffer) override;
    int Encode(MsgBuffer& buffer) override;
    int bodySize() const override { return kBodySize; }

    _LOGININ_INFO body;
};

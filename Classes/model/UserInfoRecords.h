/*
 * Lays out profile data as plain structs whose memory is the byte image itself, with the basic
 * player data embedded at the start of both larger profiles. The assertions at the end pin sizes
 * and offsets and reject hidden padding, so a change to a member's type, length or place that
 * shifts the layout stops the build.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Plain bodies of the profile records. Every gap is a named zero member, so a body's byte image
// is fully defined by its members (checked below).

// Basic data of a player.
struct _S_USER_INFO {
    // No member here has an initializer: a plain local starts with indeterminate bytes, while
    // value initialization with {} zeroes it, the gaps included.
    std::int32_t user_id;
    char user_account[21];
    std::uint8_t sex;
    std::uint8_t age;
    char addr[150];
    char tel[40];
    // tel ends at 177 + 40 = 217; three bytes bring ingot to 220, a multiple of 4. Without them
    // the compiler would insert the same gap unnamed, and the unique-representation check would
    // fail.
    std::uint8_t padding[3];
    std::int32_t ingot;
};

// The stored own profile.
struct _S_ZJH_USER_INFO {
    _S_USER_INFO base_info;
    char user_name[120];
    std::uint8_t is_vip;
    char vip_end_time[90];
    char note[126];
    char image_id[42];
    std::uint8_t is_married;
    // Needs no gap in front: is_married sits at 603, so the next byte, 604, is already aligned.
    std::int32_t spouse_id;
    char user_spouse[66];
    std::uint8_t time_out_setting;
    std::uint8_t position_id;
    std::int32_t play_times;
    std::int32_t play_times_junior;
    std::int32_t play_times_middle;
    std::int32_t play_times_senior;
    std::int32_t play_times_rich;
    std::int32_t count_down;
    std::uint8_t count_down_stage;
    // Fills bytes 701 to 703, so that win starts at 704.
    std::uint8_t padding[3];
    std::int32_t win;
    std::int32_t fail;
    std::int32_t coins;
    std::int32_t gift[6];  // gift1 .. gift6
    // Holds the place of 48 bytes: gift ends at 716 + 24 = 740, and gift_coins must stay at 788.
    std::int32_t unfilled1[12];
    std::int32_t gift_coins;
    std::int32_t max_win;
    std::int32_t max_coin;
    std::int32_t chargeNum;
    // Runs from 804 for 27 * 4 = 108 bytes and so brings the struct to its 912 bytes.
    std::int32_t unfilled2[27];
};

// Profile of another player as a second card game kept it; nothing fills or reads it.
struct _S_DDZ_USER_INFO {
    _S_USER_INFO base_info;
    char text1[33];
    // text1 ends at 224 + 33 = 257, and these bytes align values1 at 260.
    std::uint8_t padding1[3];
    std::int32_t values1[5];
    std::int16_t value2;
    char text2[63];
    char text3[21];
    // This single byte at 366 puts text4 at 367; its 33 characters end at 400, where values4
    // starts aligned.
    std::uint8_t value3;
    char text4[33];
    std::int32_t values4[30];
};

// Sizes and offsets are checked separately because two changes can cancel out in the total, for
// example one text growing by a byte while its neighbour shrinks by one.
static_assert(sizeof(_S_USER_INFO) == 224);
static_assert(offsetof(_S_USER_INFO, user_id) == 0);
static_assert(offsetof(_S_USER_INFO, user_account) == 4);
static_assert(offsetof(_S_USER_INFO, sex) == 25);
static_assert(offsetof(_S_USER_INFO, age) == 26);
static_assert(offsetof(_S_USER_INFO, addr) == 27);
static_assert(offsetof(_S_USER_INFO, tel) == 177);
static_assert(offsetof(_S_USER_INFO, ingot) == 220);

static_assert(sizeof(_S_ZJH_USER_INFO) == 912);
static_assert(offsetof(_S_ZJH_USER_INFO, base_info) == 0);
static_assert(offsetof(_S_ZJH_USER_INFO, user_name) == 224);
static_assert(offsetof(_S_ZJH_USER_INFO, is_vip) == 344);
static_assert(offsetof(_S_ZJH_USER_INFO, vip_end_time) == 345);
static_assert(offsetof(_S_ZJH_USER_INFO, note) == 435);
static_assert(offsetof(_S_ZJH_USER_INFO, image_id) == 561);
static_assert(offsetof(_S_ZJH_USER_INFO, is_married) == 603);
static_assert(offsetof(_S_ZJH_USER_INFO, spouse_id) == 604);
static_assert(offsetof(_S_ZJH_USER_INFO, user_spouse) == 608);
static_assert(offsetof(_S_ZJH_USER_INFO, time_out_setting) == 674);
static_assert(offsetof(_S_ZJH_USER_INFO, position_id) == 675);
static_assert(offsetof(_S_ZJH_USER_INFO, play_times) == 676);
static_assert(offsetof(_S_ZJH_USER_INFO, play_times_junior) == 680);
static_assert(offsetof(_S_ZJH_USER_INFO, play_times_middle) == 684);
static_assert(offsetof(_S_ZJH_USER_INFO, play_times_senior) == 688);
static_assert(offsetof(_S_ZJH_USER_INFO, play_times_rich) == 692);
static_assert(offsetof(_S_ZJH_USER_INFO, count_down) == 696);
static_assert(offsetof(_S_ZJH_USER_INFO, count_down_stage) == 700);
static_assert(offsetof(_S_ZJH_USER_INFO, win) == 704);
static_assert(offsetof(_S_ZJH_USER_INFO, fail) == 708);
static_assert(offsetof(_S_ZJH_USER_INFO, coins) == 712);
static_assert(offsetof(_S_ZJH_USER_INFO, gift) == 716);
static_assert(offsetof(_S_ZJH_USER_INFO, unfilled1) == 740);
static_assert(offsetof(_S_ZJH_USER_INFO, gift_coins) == 788);
static_assert(offsetof(_S_ZJH_USER_INFO, max_win) == 792);
static_assert(offsetof(_S_ZJH_USER_INFO, max_coin) == 796);
static_assert(offsetof(_S_ZJH_USER_INFO, chargeNum) == 800);
static_assert(offsetof(_S_ZJH_USER_INFO, unfilled2) == 804);

static_assert(sizeof(_S_DDZ_USER_INFO) == 520);
static_assert(offsetof(_S_DDZ_USER_INFO, text1) == 224);
static_assert(offsetof(_S_DDZ_USER_INFO, text2) == 282);
static_assert(offsetof(_S_DDZ_USER_INFO, text3) == 345);
static_assert(offsetof(_S_DDZ_USER_INFO, text4) == 367);

// Holds only for a trivially copyable type without padding bits, which is what lets equal members
// mean equal bytes.
static_assert(std::has_unique_object_representations_v<_S_USER_INFO>);
static_assert(std::has_unique_object_representations_v<_S_ZJH_USER_INFO>);
static_assert(std::has_unique_object_representations_v<_S_DDZ_USER_INFO>);

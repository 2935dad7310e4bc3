#include "core/NetGameHelp.h"

#include "core/LoginBase64.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "model/FixedRecords.h"
#include "platform/JavaHost.h"
#include "ted.pb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

namespace {

constexpr int kLoginFieldMaxCharacters = 31;

std::string_view untilTerminator(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// Bytes a UTF-8 sequence announces by its lead byte; stray bytes count as one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    return 1;
}

// Lines of a packaged text file, without their line ends; nullopt when it cannot be read.
std::optional<std::vector<std::string>> packagedLines(const std::string& name) {
    const auto content = engine::FileUtils::getInstance()->getStringFromFile(name);
    if (!content) {
        engine::log("sql open failed!%d", 222);
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream stream(*content);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool beginsWithEnd(const std::string& line) {
    return line.compare(0, 3, "end") == 0;
}

// Copies a list into a fixed array: as many entries as the list has, at most the array's size;
// the entries past the list's end keep their values.
template <typename List, typename Entry, std::size_t N>
void copyList(const List& list, Entry (&entries)[N]) {
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(list.size()), N);
    for (std::size_t i = 0; i < count; ++i) {
        entries[i] = static_cast<Entry>(list.Get(static_cast<int>(i)));
    }
}

void raiseWhen(bool reached, std::uint32_t& state) {
    if (reached && state == 0) {
        state = 1;
    }
}

constexpr const char* kScreenshotFile = "scrshot.jpg";
constexpr const char* kShareSignature = "(Ljava/lang/String;II)V";
constexpr const char* kTextAndTwoIntsGetter = "(Ljava/lang/String;II)Ljava/lang/String;";

}  // namespace

void NetGameHelp::saveTheLogonDate(const LOGININ_INFO_NEW& answer) {
    _LOGININ_INFO& record = NetDataManagement::shareDateMange()->loginRecord.body;
    copyToField(record.user_name, answer.user_name());
    copyToField(record.image_id, answer.image_id());

    record.sex = static_cast<std::uint8_t>(answer.sex());
    record.user_id = answer.user_id();
    record.coin = static_cast<std::int32_t>(answer.coin());
    record.ingot = answer.ingot();
    record.online_count = answer.online_count();
    record.time_out_setting = static_cast<std::uint8_t>(answer.time_out_setting());
    record.sys_msg_num = static_cast<std::uint16_t>(answer.sys_msg_num());
    record.is_married = static_cast<std::uint8_t>(answer.is_married());
    record.qid1 = static_cast<std::uint8_t>(answer.qid1());
    record.day_task_login = answer.day_task_login();
    record.continue_play_days = answer.continue_play_days();
    record.reserved1 = answer.reserved1();
    record.reserved2 = answer.reserved2();
    record.reserved3 = answer.reserved3();
    record.spouse_id = answer.spouse_id();
    record.goods1 = answer.goods1();
    record.goods2 = answer.goods2();
    record.goods3 = answer.goods3();
    record.goods4 = answer.goods4();
    record.goods5 = answer.goods5();
    record.goods6 = answer.goods6();

    copyList(answer.min_inroom_coin(), record.min_inroom_coin);
    copyList(answer.ante_room_coin(), record.ante_room_coin);
    copyList(answer.max_inroom_coin(), record.max_inroom_coin);

    record.gift_egg = answer.gift_egg();
    record.gift_kiss = answer.gift_kiss();
    record.gift_car = answer.gift_car();
    record.gift_plane = answer.gift_plane();
    record.gift_house = answer.gift_house();
    record.gift_ring = answer.gift_ring();
    record.gift_ring2 = answer.gift_ring2();
    const int rooms = std::min(answer.gift_price_size(), _LOGININ_INFO::kRooms);
    for (int room = 0; room < rooms; ++room) {
        const SUB_SERVER_ROOM_GIFT& gift = answer.gift_price(room);
        std::uint32_t* prices = record.gift_price[room];
        prices[0] = gift.gift_egg_price();
        prices[1] = gift.gift_kiss_price();
        prices[2] = gift.gift_car_price();
        prices[3] = gift.gift_wallet_peice();
        prices[4] = gift.gift_house_peice();
    }

    copyToField(record.vip_endtime, answer.vip_endtime());
    record.noad_num = answer.noad_num();
    record.today_haveplay_num = answer.today_haveplay_num();
    record.vip_level = answer.vip_level();
    record.day_login_charge = answer.day_login_charge();
    record.vip_get_coin = answer.vip_get_coin();

    copyList(answer.day_task_reward(), record.day_Task_reward);
    copyList(answer.system_task_coin(), record.system_task_coin);
    copyList(answer.day_task_coin(), record.day_task_coin);
    copyList(answer.day_task_coupon(), record.day_task_coupon);
    copyList(answer.system_task_coupon(), record.system_task_coupon);
    copyList(answer.day_task_done(), record.day_task_done);
    copyList(answer.system_task_done(), record.system_task_done);
    copyList(answer.day_logon_vip(), record.day_logon_vip);
    copyList(answer.extra_buy_vip_coin(), record.extra_buy_vip_coin);
    copyList(answer.extra_buy_vip_bill(), record.extra_buy_vip_bill);
    copyList(answer.vip_task_coin(), record.vip_task_coin);

    record.activity_tile = answer.activity_tile();
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    NetDataManagement* store = NetDataManagement::shareDateMange();
    if (settings->getStringForKey("activity", "myTest") != record.activity_tile) {
        store->activityNoticeChanged = true;
        settings->setStringForKey("activity", record.activity_tile);
    } else if (!settings->getBoolForKey(std::to_string(record.user_id), false)) {
        store->activityNoticeChanged = true;
    }

    record.activity_Time = answer.activity_time();
    record.activity_details = answer.activity_details();
    record.notice_details = answer.notice_details();
    record.charge_num = answer.charge_num();
    record.is_vip = answer.is_vip();
    record.hornprice = answer.hornprice();
}

S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO NetGameHelp::saveMyinfo(const Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO& answer) {
    S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO profile;
    const S_ZJH_USER_INFO_NEW& info = answer.other_info();
    const S_USER_INFO_NEW& base = info.base_info();
    _S_ZJH_USER_INFO& body = profile.body;

    body.base_info.user_id = static_cast<std::int32_t>(base.user_id());
    copyToField(body.base_info.user_account, base.user_account());
    body.base_info.sex = static_cast<std::uint8_t>(base.sex());
    body.base_info.age = static_cast<std::uint8_t>(base.age());
    copyToField(body.base_info.addr, base.addr());
    copyToField(body.base_info.tel, base.tel());
    body.base_info.ingot = ServerNumbers::clampedTo<std::int32_t>(base.ingot());

    copyToField(body.user_name, info.user_name());
    body.is_vip = static_cast<std::uint8_t>(info.is_vip());
    copyToField(body.vip_end_time, info.vip_end_time());
    copyToField(body.note, info.note());
    copyToField(body.image_id, info.image_id());
    body.is_married = static_cast<std::uint8_t>(info.is_married());
    body.spouse_id = static_cast<std::int32_t>(info.spouse_id());
    copyToField(body.user_spouse, info.user_spouse());
    body.time_out_setting = static_cast<std::uint8_t>(info.time_out_setting());
    body.position_id = static_cast<std::uint8_t>(info.position_id());
    body.play_times = ServerNumbers::clampedTo<std::int32_t>(info.play_times());
    body.play_times_junior = ServerNumbers::clampedTo<std::int32_t>(info.play_times_junior());
    body.play_times_middle = ServerNumbers::clampedTo<std::int32_t>(info.play_times_middle());
    body.play_times_senior = ServerNumbers::clampedTo<std::int32_t>(info.play_times_senior());
    body.play_times_rich = ServerNumbers::clampedTo<std::int32_t>(info.play_times_rich());
    body.count_down = ServerNumbers::clampedTo<std::int32_t>(info.count_down());
    body.count_down_stage = static_cast<std::uint8_t>(info.count_down_stage());
    body.win = ServerNumbers::clampedTo<std::int32_t>(info.win());
    body.fail = ServerNumbers::clampedTo<std::int32_t>(info.fail());
    body.coins = ServerNumbers::clampedTo<std::int32_t>(info.coins());
    const std::uint32_t gifts[6] = {info.gift1(), info.gift2(), info.gift3(), info.gift4(), info.gift5(), info.gift6()};
    for (int i = 0; i < 6; ++i) {
        body.gift[i] = ServerNumbers::clampedTo<std::int32_t>(gifts[i]);
    }
    body.gift_coins = ServerNumbers::clampedTo<std::int32_t>(info.gift_coins());
    body.max_win = ServerNumbers::clampedTo<std::int32_t>(info.max_win());
    body.max_coin = ServerNumbers::clampedTo<std::int32_t>(info.max_coin());
    body.chargeNum = ServerNumbers::clampedTo<std::int32_t>(info.chargenum());
    return profile;
}

int NetGameHelp::storeOnlineCounts(const Ans_GAME_ONLINE& answer) {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // The total is shown as the int32 it is stored in: the sum holds at its top.
    std::int32_t total = 0;
    for (const OnlineInfo& room : answer.online_info()) {
        const std::int32_t count = ServerNumbers::clampedTo<std::int32_t>(room.icount());
        if (room.ilevel() < static_cast<unsigned>(_LOGININ_INFO::kRooms)) store->roomOnlineCount[room.ilevel()] = count;
        total = ServerNumbers::saturatingAdd(total, count);
    }
    store->onlineTotal = total;
    return total;
}

int NetGameHelp::getTaskState() {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    _LOGININ_INFO& record = store->loginRecord.body;
    const std::int32_t fruitRounds = store->activityCounter[0];
    const std::int32_t tournamentGames = store->activityCounter[1];
    const std::int32_t richRoomGames = store->activityCounter[2];
    const std::int32_t winStreak = store->activityCounter[3];
    const std::int32_t lossStreak = store->activityCounter[4];
    const std::uint32_t played = record.today_haveplay_num;
    std::uint32_t* daily = record.day_task_done;
    std::uint32_t* system = record.system_task_done;

    raiseWhen(fruitRounds > 0, daily[0]);
    raiseWhen(tournamentGames > 4, daily[1]);
    raiseWhen(record.is_vip && played > 9, daily[2]);
    raiseWhen(played > 2, daily[4]);
    raiseWhen(played > 7, daily[5]);
    raiseWhen(played > 14, daily[6]);
    raiseWhen(played > 23, daily[7]);
    raiseWhen(played >= 50, daily[8]);
    raiseWhen(played >= 100, daily[9]);
    raiseWhen(played >= 300, daily[10]);
    raiseWhen(richRoomGames > 0, daily[11]);
    raiseWhen(winStreak > 2, daily[12]);
    raiseWhen(lossStreak > 4, daily[13]);
    raiseWhen(tournamentGames > 0, system[2]);
    raiseWhen(richRoomGames > 0, system[3]);
    raiseWhen(fruitRounds > 9, system[4]);

    int ready = 0;
    for (int i = 0; i < 14; ++i) ready += daily[i] == 1 ? 1 : 0;
    for (int i = 0; i < 7; ++i) ready += system[i] == 1 ? 1 : 0;
    return ready;
}

int NetGameHelp::getNextDayBuf(int day) {
    const std::int32_t* rewards = NetDataManagement::shareDateMange()->loginRecord.body.day_Task_reward;
    return rewards[std::clamp(day, 0, 5)];
}

engine::Sprite* NetGameHelp::initVipSprite(int level) {
    if (level < 0 || level > 9) {
        engine::log("create Vip sp error");
        return nullptr;
    }
    char name[32];
    std::snprintf(name, sizeof name, "rankAndTask/v%d.png", std::max(level, 1));
    return engine::Sprite::create(name);
}

std::string NetGameHelp::getFromJava(const std::string& name) {
    engine::log("RIGHT GET jobj");
    const std::optional<std::string> answer = platform::JavaHost::current()->callStringMethod(name);
    if (!answer) {
        engine::logText(Util::a2u("jni-java函数执行完毕"));
        return "0";
    }
    return *answer;
}

std::string NetGameHelp::getImageExistJava(const std::string& name, const std::string& text) {
    const std::optional<std::string> answer =
        platform::JavaHost::current()->callString(name, kTextAndTwoIntsGetter, {text, 0, 0});
    return answer ? *answer : "0";
}

void NetGameHelp::screenShot() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size size = director->getWinSize();
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture == nullptr) {
        return;
    }
    texture->begin();
    if (director->getRunningScene() != nullptr) {
        texture->visit(director->getRunningScene());
    }
    texture->end();
    texture->saveToFile(kScreenshotFile, engine::Image::Format::Jpeg);
}

void NetGameHelp::saveTheScreenWitnJni(const std::string& text, int kind, int value, const std::string& method) {
    if (kind == 1) {
        screenShot();
    }
    engine::log(" saveTheScreenWitnJni   adrs");
    engine::log(" saveTheScreenWitnJni   funC=%s", method.c_str());
    platform::JavaHost::current()->callVoid(method, kShareSignature, {Util::a2u(text), kind, value});
    engine::logText(Util::a2u("saveTheScreenWitnJni 函数执行完毕"));
}

int NetGameHelp::my_strlen_utf8_c(std::string_view text) {
    int count = 0;
    for (const char c : untilTerminator(text)) {
        if (!isContinuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

int NetGameHelp::checkTheHanZi(std::string_view text) {
    for (const char c : untilTerminator(text)) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return 1;
        }
    }
    return 0;
}

std::string NetGameHelp::getCharLegth(std::string_view text, int n) {
    text = untilTerminator(text);
    std::size_t end = 0;
    for (int count = 0; count < n && end < text.size(); ++count) {
        const std::size_t expected = sequenceLength(static_cast<unsigned char>(text[end]));
        ++end;
        for (std::size_t k = 1; k < expected && end < text.size() &&
                                isContinuation(static_cast<unsigned char>(text[end]));
             ++k) {
            ++end;
        }
    }
    return std::string(text.substr(0, end));
}

void NetGameHelp::copyToField(char* field, std::size_t size, std::string_view text) {
    if (field == nullptr || size == 0) {
        return;
    }
    text = untilTerminator(text);
    std::size_t length = std::min(text.size(), size - 1);
    // Back off a character that the cut would split.
    if (length < text.size()) {
        while (length > 0 && isContinuation(static_cast<unsigned char>(text[length]))) {
            --length;
        }
    }
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, size - length);
}

std::string NetGameHelp::getcoinFormat(long long value) {
    if (value > 9999999) {
        return std::to_string(value / 10000) + "W";
    }
    return std::to_string(value);
}

double NetGameHelp::carry(double x) {
    return std::trunc(x * 100) / 100;
}

void NetGameHelp::readContentWithLine(std::vector<std::string>& lines, const std::string& name) {
    const auto fileLines = packagedLines(name);
    if (!fileLines) {
        return;
    }
    for (const std::string& line : *fileLines) {
        lines.push_back(line);
        if (beginsWithEnd(line)) {
            break;
        }
    }
}

std::string NetGameHelp::readContentFromFile(const std::string& name) {
    std::string text;
    const auto fileLines = packagedLines(name);
    if (!fileLines) {
        return text;
    }
    for (const std::string& line : *fileLines) {
        if (beginsWithEnd(line)) {
            break;
        }
        text += "\n" + line;
    }
    return text;
}

std::string NetGameHelp::myGameDecodeBase64(std::string_view text) {
    text = untilTerminator(text);
    const std::size_t padded = text.size() * 4 / 3 + 4;
    std::string input(text);
    input.resize(padded, '\0');
    std::string encoded;
    base64_encode(input.data(), static_cast<int>(input.size()), encoded);
    const std::size_t keep = std::min<std::size_t>(padded, kLoginFieldMaxCharacters);
    return encoded.substr(0, keep);
}

/*
 * Shared helpers of the card game: player records, prizes, text and money formatting, menu items,
 * card pictures and sound. The functions keep no state of their own; they read and write the
 * singletons NetDataManagement (login record, sound switches) and gameData (seated players, own
 * player). Coins and vouchers are held both in the login record and in the own player's record,
 * and prizes change the two together. Text is measured in GBK characters by one shared step
 * function, so counting and cutting agree on where a character ends.
 */
#include "widgets/Global.h"
#include "widgets/CardFacePainter.h"

#include "Match.pb.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "model/Poker.h"
#include "ted.pb.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// Text may come from a fixed-size buffer, so anything after the first zero byte is ignored.
// Without a zero byte, find gives npos and the whole text is kept.
std::string_view untilTerminator(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Bytes of the GBK character that starts at `at`, never past the end of the text.
std::size_t gbkCharacterLength(std::string_view text, std::size_t at) {
    // A byte above 0x7F opens a two-byte character. If it is the last byte of the text it counts
    // as one, which keeps callers' offsets within the text.
    if (static_cast<unsigned char>(text[at]) > 0x7F && at + 1 < text.size()) {
        return 2;
    }
    return 1;
}

// Must stay in ascending order and one entry shorter than kRankTitles: 22 limits separate 23
// levels.
constexpr std::array<long long, 22> kLevelThresholds = {
    5000,     10000,    20000,     50000,     80000,     100000,    150000,     200000,
    300000,   400000,   500000,    700000,    1000000,   2000000,   3000000,    5000000,
    10000000, 20000000, 30000000,  50000000,  100000000, 500000000,
};

const std::array<const char*, 23> kRankTitles = {
    "平民",       "体育特长生", "校运会季军", "校运会亚军", "校运会冠军", "市运会季军",
    "市运会亚军", "市运会冠军", "省运会季军", "省运会亚军", "省运会冠军", "全运会季军",
    "全运会亚军", "全运会冠军", "亚运会季军", "亚运会亚军", "亚运会冠军", "世锦赛季军",
    "世锦赛亚军", "世锦赛冠军", "奥运会季军", "奥运会亚军", "奥运会冠军",
};

// Adds a signed amount to a counter, held at the counter's bounds.
template <typename Counter>
void addTo(Counter& counter, std::int64_t amount) {
    counter = ServerNumbers::saturatingAdd(counter, amount);
}

// Applies a prize with sign +1 or -1; false for an unknown kind.
bool applyPrize(const QZMatchProto::Award& award, int sign) {
    _LOGININ_INFO& login = NetDataManagement::shareDateMange()->loginRecord.body;
    playerInfo* own = gameData::sharedGameData()->ownPlayer;
    // The count is widened to a signed 64-bit value before the sign is applied, so taking back 50
    // gives -50 instead of wrapping around as an unsigned number.
    const std::int64_t amount = sign * static_cast<std::int64_t>(award.count());
    switch (award.type()) {
        case 1:
            addTo(login.coin, amount);
            // The own player's record may not exist yet; the login record is changed regardless.
            if (own != nullptr) addTo(own->coins, amount);
            return true;
        case 2:
            addTo(login.charge_num, amount);
            if (own != nullptr) addTo(own->phone_vouchers, amount);
            return true;
        case 3:
            // This counter is only ever increased. Taking the prize back leaves it alone, yet
            // still reports the kind as known.
            if (sign > 0) addTo(login.noad_num, amount);
            return true;
        case 4:
            addTo(login.gift_car, amount);
            return true;
        case 5:
            addTo(login.gift_plane, amount);
            return true;
        case 6:
            addTo(login.gift_house, amount);
            return true;
        case 7:
            addTo(login.goods6, amount);
            // The horn count is kept in a second place outside the login record, and both must
            // move by the same amount.
            addTo(NetDataManagement::shareDateMange()->hornCount, amount);
            return true;
        default:
            return false;
    }
}

}  // namespace

// Builds a record from the server's message and seats it in gameData's player list. The result can
// be a new record, one that already holds the same view_id, or null, so callers must check it.
// When the message is for the logged-in user, the new record also becomes ownPlayer, the one
// prizes are applied to.
playerInfo* Global::initPlayer(const S_PDK_USER_INFO& info) {
    playerInfo* player = playerInfo::create();
    MyLog("Global::initPlayer", "info.user_id()=", info.user_id());
    MyLog("Global::initPlayer", "info.view_id()=", ServerNumbers::clampedTo<int>(info.view_id()));

    player->user_id = info.user_id();
    player->image_id = info.image_id();
    player->nickname = info.user_name();
    player->sex = static_cast<std::int32_t>(info.sex());
    player->coins = info.coins();
    player->ingots = ServerNumbers::clampedTo<std::int32_t>(info.goldingot());
    player->score = info.score();
    player->phone_vouchers = info.phone_vouchers();
    player->win = ServerNumbers::clampedTo<std::int32_t>(info.win());
    player->fail = ServerNumbers::clampedTo<std::int32_t>(info.fail());
    player->table_id = static_cast<std::int32_t>(info.table_id());
    player->room_id = info.room_id();
    player->view_id = static_cast<std::int32_t>(info.view_id());
    player->state = info.state();
    player->pokerNum = info.pokernum();
    player->isTrusteeship = info.istrusteeship() != 0;
    player->isOffLine = info.isoffline() != 0;
    player->position_id = static_cast<std::uint8_t>(info.position_id());
    player->is_vip = info.is_vip() != 0;
    player->vip_level = info.vip_level();
    player->age = static_cast<std::uint8_t>(info.age());
    // Bounded by both sizes: surplus gifts in the message are dropped, and slots the message does
    // not fill keep their initial value.
    for (int i = 0; i < info.giftnum_size() && i < static_cast<int>(player->giftNum.size()); ++i) {
        player->giftNum[static_cast<std::size_t>(i)] = ServerNumbers::clampedTo<std::int32_t>(info.giftnum(i));
    }
    player->addr = info.addr();
    player->tel = info.tel();
    player->note = info.note();

    gameData* game = gameData::sharedGameData();
    // A view_id may be seated only once. If it is taken, the new record is not added: the seated
    // one is returned while it has no seatNode yet, and null once it has one. In neither case are
    // the seated record's fields refreshed from the message.
    for (engine::Ref* object : *game->players) {
        auto* seated = static_cast<playerInfo*>(object);
        if (seated->view_id != player->view_id) {
            continue;
        }
        MyLog("Global::initPlayer error", "player->userid=", player->user_id);
        MyLog("Global::initPlayer error", "playertemp->userid=", seated->user_id);
        return seated->seatNode != nullptr ? nullptr : seated;
    }

    // Checked after the seat search, so a message with user id 0 can still return a record that is
    // already seated at its view_id.
    if (player->user_id == 0) {
        MyLog("Global::initPlayer", "playerUserID is zero", 0);
        return nullptr;
    }
    if (player->nickname.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "跑得快%d", player->user_id);
        player->nickname = Util::a2u(name);
    }
    game->players->addObject(player);
    // Checked after the record has been added, so a full table of kMaxPlayers passes and one more
    // trips the assertion.
    ENGINE_ASSERT(game->players->count() <= gameData::kMaxPlayers, "initPlayer The number of users is greater than 3.");
    if (player->user_id == NetDataManagement::shareDateMange()->selfUserId) {
        game->ownPlayer = player;
    }
    return player;
}

// Fills in a made-up player without any server data; seat 0 is named "ss0". The caller has to add
// the record to the player list itself.
playerInfo* Global::newLocalPlayer(int userId, int seat) {
    playerInfo* player = playerInfo::create();
    char name[16];
    std::snprintf(name, sizeof name, "ss%d", seat);
    player->user_id = userId;
    player->nickname = name;
    player->coins = 300;
    player->position_id = 1;
    player->age = 20;
    player->addr = Util::a2u("北京朝阳");
    player->note = Util::a2u("我很懒什么都没留下。");
    return player;
}

// Does nothing outside stand-alone games. Each call appends a fresh record without the seat search
// that initPlayer makes, so call it once per player list.
void Global::initSelfPlayinfo() {
    gameData* game = gameData::sharedGameData();
    if (!game->standAlone) return;
    const int userId = NetDataManagement::shareDateMange()->selfUserId;
    playerInfo* player = newLocalPlayer(userId, 0);
    player->is_vip = true;
    game->waitTime = 10.0f;
    game->standAloneUserId = userId;
    game->ownPlayer = player;
    game->players->addObject(player);
}

// With type 1 and a count of 500 the result is "500金币 " when the amount comes first and "金币+500 "
// otherwise. The trailing space lets several prizes be joined directly; an unknown type yields a
// single space, not an empty string.
std::string Global::getGoodsTypeString(const QZMatchProto::Award& award, bool amountFirst) {
    const char* format = nullptr;
    switch (award.type()) {
        case 1: format = amountFirst ? "%u金币 " : "金币+%u "; break;
        case 2: format = amountFirst ? "%u话费券 " : "话费券+%u "; break;
        case 3: format = amountFirst ? "%u记牌器 " : "记牌器+%u天 "; break;
        case 4: format = amountFirst ? "%u汽车 " : "汽车+%u "; break;
        case 5: format = amountFirst ? "%u红包 " : "红包+%u "; break;
        case 6: format = amountFirst ? "%u别墅 " : "别墅+%u "; break;
        case 7: format = amountFirst ? "%u喇叭 " : "喇叭+%u "; break;
        default: return " ";
    }
    char text[64];
    std::snprintf(text, sizeof text, format, award.count());
    return text;
}

int Global::addGoodsType(const QZMatchProto::Award& award) {
    return applyPrize(award, +1) ? 1 : 0;
}

int Global::subGoodsType(const QZMatchProto::Award& award) {
    return applyPrize(award, -1) ? 1 : 0;
}

// Reads the login record, not ownPlayer, so it does not depend on the player having been seated.
int getSelfLoginCoins() {
    return NetDataManagement::shareDateMange()->loginRecord.body.coin;
}

// Counts characters, not bytes: two letters followed by one two-byte character give 3.
int Global::getWordNum(std::string_view text) {
    text = untilTerminator(text);
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += gbkCharacterLength(text, at)) {
        ++count;
    }
    return count;
}

std::string Global::getLstring(std::string_view text, int n) {
    text = untilTerminator(text);
    std::size_t end = 0;
    // Advances by whole characters, so the cut never splits a two-byte pair. Text shorter than n
    // is returned in full, and n of zero or less gives an empty string.
    for (int count = 0; count < n && end < text.size(); ++count) {
        end += gbkCharacterLength(text, end);
    }
    return std::string(text.substr(0, end));
}

std::string Global::abbreviate(std::string_view text, int n, std::string_view mark) {
    std::string shown = getLstring(text, n);
    // The mark is added only when something was cut, and it comes on top of the n characters:
    // "abcdef" with n = 4 and mark ".." gives "abcd..", while "abcd" stays as it is.
    if (getWordNum(text) > n) shown += mark;
    return shown;
}

std::string Global::GetMoney(long long value) {
    const std::string printed = std::to_string(value);
    const bool negative = value < 0;
    // The sign is stripped from the printed text instead of negating the number, because the
    // smallest long long has no positive counterpart.
    const std::string digits = negative ? printed.substr(1) : printed;
    // The leading group takes what is left over after groups of three: 1234567 has 7 digits, so it
    // starts with 1 digit and becomes "1,234,567". For 123456 the remainder is 0, and the group is
    // set to 3 to avoid a leading comma.
    std::size_t group = digits.size() % 3;
    if (group == 0) {
        group = 3;
    }
    std::string text = negative ? "-" : "";
    text += digits.substr(0, group);
    for (std::size_t at = group; at < digits.size(); at += 3) {
        text += ",";
        text += digits.substr(at, 3);
    }
    return text;
}

std::string Global::GetMoney2(long long value) {
    // From one million up, the value is shown in ten-thousands with the rest cut off, not rounded:
    // 1239999 gives "123W". Smaller and negative values go through GetMoney, so 999999 gives
    // "999,999".
    if (value >= 1000000) {
        return std::to_string(value / 10000) + "W";
    }
    return GetMoney(value);
}

// Returns a level from 1 to 23 that GetRank accepts. A threshold counts as reached when equalled,
// so 4999 is level 1 and 5000 is level 2, except for the last one, which must be exceeded: exactly
// 500000000 is still level 22.
int Global::GetUserPosition(long long coins) {
    if (coins > kLevelThresholds.back()) {
        return 23;
    }
    int level = 1;
    for (std::size_t i = 0; i + 1 < kLevelThresholds.size(); ++i) {
        if (kLevelThresholds[i] <= coins) {
            ++level;
        }
    }
    return level;
}

std::string Global::GetRank(int level) {
    // Levels start at 1 and the table at 0, so level 1 reads entry 0. Anything outside the table
    // gives an empty string.
    if (level < 1 || level > static_cast<int>(kRankTitles.size())) {
        return {};
    }
    return kRankTitles[static_cast<std::size_t>(level - 1)];
}

// --- Menu items, small sprites, card faces and sound

namespace {

bool hasName(const char* name) { return name != nullptr && name[0] != '\0'; }

constexpr const char* kPokerAtlas = "gameRunning/poker.plist";

struct SuitFrames {
    const char* first;
    const char* second;
    const char* courtLetter;  // the suit's letter in the court pictures; null for the jokers
};

// Indexed by _Poker::Suit, so the order is fixed: spades, hearts, clubs, diamonds, black joker,
// red joker. The frame names are looked up exactly as spelled here.
constexpr std::array<SuitFrames, 6> kSuitFrames = {{
    {"poker_bg_spades.png", "wreath_spades.png", "s"},
    {"poker_bg_hearts.png", "wreath_heats.png", "h"},
    {"poker_bg_clubs.png", "wreath_clubs.png", "c"},
    {"poker_bg_diamond.png", "wreath_diamond.png", "d"},
    {"poker_joker_black.png", "poker_joker_black_text.png", nullptr},
    {"poker_joker_red.png", "poker_joker_red_text.png", nullptr},
}};

// The rank text of ranks 3-15 ("10", "j", ..., "a", "2"); empty outside.
std::string rankName(int num) {
    if (num >= 3 && num <= 10) return std::to_string(num);
    switch (num) {
        case 11: return "j";
        case 12: return "q";
        case 13: return "k";
        case 14: return "a";
        case 15: return "2";
        default: return {};
    }
}

void addCentred(engine::Sprite* background, const std::string& frameName) {
    engine::Sprite* part = engine::Sprite::createWithSpriteFrameName(frameName);
    // A missing frame only leaves its part off the card; the other parts are still drawn.
    if (part == nullptr) return;
    const engine::Size size = background->getContentSize();
    part->setPosition(size.width * 0.5f, size.height * 0.5f);
    background->addChild(part);
}

constexpr std::array<const char*, 11> kPublicEffects = {
    "sound/public/5second.ogg", "sound/public/alarm.ogg",    "sound/public/bomb.ogg",
    "sound/public/deal.ogg",    "sound/public/double.ogg",   "sound/public/liandui.ogg",
    "sound/public/loser.ogg",   "sound/public/plane.ogg",    "sound/public/playCard.ogg",
    "sound/public/straight.ogg", "sound/public/win.ogg",
};
// These run from 3 to 14, each number written twice, and there is no entry for 15, unlike the
// single-card sounds that loadAllEffect loads up to 15.
constexpr std::array<const char*, 12> kPairEffects = {"33", "44", "55", "66", "77", "88",
                                                      "99", "1010", "1111", "1212", "1313", "1414"};
constexpr std::array<const char*, 7> kSpecialEffects = {"3dai2", "3shun", "4dai2", "feiji",
                                                        "liandui", "shunzi", "zadan"};

// Preloading and playing both resolve names here, so an effect is played under the same path it
// was preloaded with.
std::string effectPath(const std::string& file) {
    return engine::FileUtils::getInstance()->fullPathForFilename(file);
}

}  // namespace

// Needs a loadable normal picture, otherwise the result is null; the disabled picture is optional.
// With a selected picture the style is ignored. Without one, a second sprite of the normal picture
// serves as the pressed state and is altered according to the style, which leaves the normal
// sprite untouched.
engine::MenuItemSprite* Global::create(const char* normal, const char* selected, const char* disabled,
                                       engine::MenuCallback callback, int style) {
    if (!hasName(normal)) return nullptr;
    engine::Sprite* normalSprite = engine::Sprite::create(normal);
    if (normalSprite == nullptr) return nullptr;
    engine::Sprite* disabledSprite = hasName(disabled) ? engine::Sprite::create(disabled) : nullptr;
    if (hasName(selected)) {
        return engine::MenuItemSprite::create(normalSprite, engine::Sprite::create(selected), disabledSprite,
                                              std::move(callback));
    }

    engine::Sprite* pressed = engine::Sprite::create(normal);
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normalSprite, pressed, disabledSprite, std::move(callback));
    if (item == nullptr) return nullptr;
    const engine::Size size = pressed->getContentSize();
    // Anchored at its middle so that scaling is even on all sides: a picture 100 wide shrunk to
    // 0.96 loses 2 on the left and 2 on the right instead of sliding into a corner.
    pressed->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pressed->setPosition(size.width * 0.5f, size.height * 0.5f);
    switch (style) {
        case kMenuItemShrink: pressed->setScale(0.96f); break;
        case kMenuItemGrow: pressed->setScale(1.05f); break;
        case kMenuItemGrey: pressed->setColor(engine::Color3B(128, 128, 128)); break;
        default: break;
    }
    return item;
}

engine::MenuItemSprite* Global::create(const char* normal, engine::MenuCallback callback, int style) {
    return create(normal, nullptr, nullptr, std::move(callback), style);
}

engine::Sprite* Global::getSign(float duration, bool repeat) {
    engine::Sprite* sign = engine::Sprite::create("gameRunning/sign.png");
    if (sign == nullptr) return nullptr;
    sign->setAnchorPoint(engine::Vec2(0.3f, 0.8f));
    engine::Animation* animation = engine::Animation::create();
    for (const char* frame : {"gameRunning/sign.png", "gameRunning/sign_1.png", "gameRunning/sign_2.png",
                              "gameRunning/sign_3.png"}) {
        animation->addSpriteFrameWithFileName(frame);
    }
    // The duration covers one whole cycle, so 2 s shows each picture for 0.5 s. The divisor must
    // match the number of pictures in the list above.
    animation->setDelayPerUnit(duration / 4);
    engine::Animate* animate = engine::Animate::create(animation);
    if (repeat) {
        sign->runAction(engine::RepeatForever::create(animate));
    } else {
        sign->runAction(animate);
    }
    return sign;
}

// The shadow is the parent and the coloured text its child, so positioning the returned label
// moves both. A text set on it later changes only the shadow, because the face is a separate label
// with its own string.
engine::LabelTTF* Global::textAddShadow(const std::string& text, const std::string& font, float size,
                                        engine::Color3B colour, float offset, std::uint8_t opacity) {
    engine::LabelTTF* shadow = engine::LabelTTF::create(text, font, size);
    shadow->setColor(engine::Color3B::BLACK);
    shadow->setOpacity(opacity);
    engine::LabelTTF* face = engine::LabelTTF::create(text, font, size);
    face->setColor(colour);
    face->setAnchorPoint(engine::Vec2(0, 0));
    // The face is shifted up and to the left; an offset of 2 puts it at (-2, 2), leaving the
    // shadow showing to the lower right.
    face->setPosition(-offset, offset);
    shadow->addChild(face);
    return shadow;
}

// Stacks the card from atlas frames on a common background, which is why the atlas is loaded
// first. Jokers are drawn from the suit alone and their num is not looked at. An unknown suit, or
// a normal suit with a rank outside 3 to 15, gives the bare background, not null.
engine::Sprite* Global::getPokerSprite(const _Poker& card) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPokerAtlas);
    CardFacePainter::install();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("poker_bg.png");
    if (background == nullptr) return nullptr;

    if (card.Suit >= 0 && card.Suit < static_cast<int>(kSuitFrames.size())) {
        const SuitFrames& suit = kSuitFrames[static_cast<std::size_t>(card.Suit)];
        if (suit.courtLetter == nullptr) {
            addCentred(background, suit.first);
            addCentred(background, suit.second);
        } else if (const std::string rank = rankName(card.num); !rank.empty()) {
            const bool black = card.Suit == 0 || card.Suit == 2;
            const std::string rankFrame = std::string(black ? "big_text_black_" : "big_text_red_") + rank + ".png";
            std::string firstFrame = suit.first;
            // Ranks 11 to 13 swap the suit's first frame for a court picture. Suit 1 with num 12
            // uses "big_text_red_q.png", "wreath_q_h.png" and "wreath_heats.png"; an ace (14)
            // keeps the ordinary frame.
            if (card.num >= 11 && card.num <= 13) firstFrame = "wreath_" + rank + "_" + suit.courtLetter + ".png";
            MyLog("Global::getPokerSprite pokerNum =", rankFrame.c_str(), 0);
            MyLog("Global::getPokerSprite pokerSuit =", firstFrame.c_str(), 0);
            MyLog("Global::getPokerSprite pokerSuit2 =", suit.second, 0);
            addCentred(background, rankFrame);
            addCentred(background, firstFrame);
            addCentred(background, suit.second);
        }
    }

    // An overlay that starts hidden and is added after the face parts; a card is returned without
    // it when its frame is missing.
    if (engine::Sprite* shade = engine::Sprite::createWithSpriteFrameName("poker_bg2.png")) {
        shade->setAnchorPoint(engine::Vec2(0, 0));
        shade->setPosition(0, 0);
        shade->setVisible(false);
        background->addChild(shade, 0, 0);
    }
    return background;
}

int Global::getPokerZOrder(const _Poker& card) {
    switch (card.num) {
        case 15: return 48;
        case 16: return 53;
        case 17: return 54;
        // Each rank spans four values, and within a rank the lower suit number lies higher: num 5
        // gives 12 for suit 0 and 9 for suit 3. The smallest, num 3 with suit 3, is 1.
        default: return 4 * card.num - card.Suit - 8;
    }
}

void Global::playMusic(const std::string& file, bool loop) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // The current track is stopped before the switch is checked, so a call with music turned off
    // still ends what was playing. musicStarted is set only when a new track is actually
    // requested.
    audio->stopBackgroundMusic();
    NetDataManagement* store = NetDataManagement::shareDateMange();
    if (store->musicOff) return;
    store->musicStarted = true;
    audio->playBackgroundMusic(file, loop);
}

void Global::pauseMusic() { engine::AudioEngine::getInstance()->pauseBackgroundMusic(); }

void Global::stopMusic() { engine::AudioEngine::getInstance()->stopBackgroundMusic(); }

void Global::resumeMusic() {
    // With music turned off a paused track stays paused, so callers need not check the switch
    // themselves.
    if (NetDataManagement::shareDateMange()->musicOff) return;
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void Global::playEffect(const std::string& file) {
    MyLog("playEffect start musicName =", file.c_str(), 0);
    if (!NetDataManagement::shareDateMange()->effectsOff) {
        engine::AudioEngine::getInstance()->playEffect(effectPath(file));
    }
    MyLog("playEffect end musicName =", file.c_str(), 0);
}

// Loads the background track and the listed effects ahead of their first use. An effect left out
// of the lists can still be passed to playEffect, which does not consult them.
void Global::loadAllEffect() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->preloadBackgroundMusic("sound/public/background.ogg");
    for (const char* file : kPublicEffects) audio->preloadEffect(effectPath(file));
    for (const char* name : kPairEffects) audio->preloadEffect(effectPath(std::string("sound/woman/dui/") + name + ".ogg"));
    for (int rank = 3; rank <= 15; ++rank) {
        audio->preloadEffect(effectPath("sound/woman/single/" + std::to_string(rank) + ".ogg"));
    }
    for (const char* name : kSpecialEffects) {
        audio->preloadEffect(effectPath(std::string("sound/woman/teshu/") + name + ".ogg"));
    }
}

// Nothing is unloaded here, whatever the name suggests: paused background music and paused effects
// are resumed.
void Global::removeAllEffect() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
}

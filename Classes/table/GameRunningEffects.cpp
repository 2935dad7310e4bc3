// Effects around plays, bombs and gifts.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "engine/Animation.h"
#include "engine/ParticleSystem.h"
#include "table/NetPlayer.h"
#include "table/ShakeAction.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/FrameAniamtion.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <cstdio>
#include <cstdlib>

using namespace gamerunning;

namespace {

// Draw order among the table's children: play banners at 5 lie under gift boxes at 103, and the
// add-friend icon at 109 passes over both.
constexpr int kEffectZ = 5;
constexpr int kGiftBoxZ = 103;
constexpr int kFlightZ = 109;
// Tags of the two pictures inside a gift box. moveCallFunc finds them again by these numbers once
// the box has landed.
constexpr int kRingTag = 10;
constexpr int kReceivedTag = 20;
// Tags put on the gift box itself. They carry the kind of gift through the flight, because
// moveCallFunc is handed only the node. A box for any other gift gets no tag here.
constexpr int kEggFlight = 88;
constexpr int kKissFlight = 89;
constexpr int kTournamentPriceRoom = 5;
constexpr int kGiftKinds = 9;  // the seat's gift counters

// Fades in while it moves to `middle`, then moves on to `end` while it fades out; then removed.
void flyBanner(engine::Node* sprite, engine::Vec2 middle, float middleSeconds, engine::Vec2 end) {
    // Starts invisible so that no frame shows the picture at full strength before the fade begins.
    // A Spawn lasts as long as its longest part: with middleSeconds at 1.0 the fade ends after 0.5
    // s, the move after 1.0 s, and the node is removed after 1.5 s.
    sprite->setOpacity(0);
    sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0.5f), engine::MoveTo::create(middleSeconds, middle)),
        engine::Spawn::create(engine::MoveTo::create(0.5f, end), engine::FadeOut::create(0.5f)), engine::RemoveSelf::create()));
}

// Returns null when the system can't be created, so callers test the result and show their banner
// without particles.
engine::ParticleSystem* particles(engine::ParticlePreset preset, const char* texture, unsigned count) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(preset, count);
    if (system) system->setTexture(texture);
    return system;
}

}  // namespace

// Draws the banner for a straight, a plane or a bomb; other types draw nothing, and a missing main
// picture ends the call quietly. The player is ignored, so the positions are the same whoever
// played. Each sprite removes itself at the end of its action sequence, so nothing here has to
// keep a pointer to it.
void GameRunning::playCardEffects2(playerInfo*, int type) {
    switch (type) {
        case CT_STRAIGHT: {
            engine::Sprite* sprite = engine::Sprite::create("Effects/straight/straight.png");
            if (!sprite) return;
            sprite->setPosition(600, 240);
            if (engine::ParticleSystem* stars = particles(engine::ParticlePreset::Galaxy, "Effects/stars.png", 30)) {
                engine::ParticleSystem::Parameters& p = stars->parameters();
                p.startColor = engine::Color4F{1, 1, 1, 1};
                p.startColorVar = engine::Color4F{0.2f, 0.2f, 0.2f, 0.2f};
                p.startSizeVar = 80;
                p.life = 2;
                p.positionType = engine::ParticlePositionType::Relative;
                const engine::Size size = sprite->getContentSize();
                // Child positions count from the banner's lower left corner, so half the size is
                // its centre. The stars sit 40 left of that and 10 below it, towards the side the
                // banner flies to.
                stars->setPosition(size.width / 2 - 40, size.height / 2 - 10);
                sprite->addChild(stars, 10);
            }
            addChild(sprite, kEffectZ);
            flyBanner(sprite, engine::Vec2(250, 240), 1.0f, engine::Vec2(200, 240));
            break;
        }
        case CT_PLANE:
        case CT_PLANE_SINGLES:
        case CT_PLANE_PAIRS: {
            engine::Sprite* sprite = engine::Sprite::create("Effects/plane.png");
            if (!sprite) return;
            sprite->setPosition(600, 380);
            const engine::Size size = sprite->getContentSize();
            const engine::Vec2 flames[] = {{size.width - 50, size.height / 2 - 30}, {size.width - 70, size.height / 2 + 25}};
            for (const engine::Vec2& at : flames) {
                if (engine::ParticleSystem* fire = particles(engine::ParticlePreset::Sun, "Effects/fire.png", 150)) {
                    fire->setPosition(at);
                    sprite->addChild(fire);
                }
            }
            // A second copy of the same picture, laid exactly over the first. Children draw over
            // their parent, so the flames would otherwise cover the plane; added after them at the
            // same depth, this copy leaves visible only what sticks out past it.
            if (engine::Sprite* top = engine::Sprite::create("Effects/plane.png")) {
                top->setPosition(size.width / 2, size.height / 2);
                sprite->addChild(top);
            }
            addChild(sprite, kEffectZ);
            flyBanner(sprite, engine::Vec2(250, 380), 1.5f, engine::Vec2(200, 380));
            break;
        }
        case CT_BOMB: {
            engine::Sprite* sprite = engine::Sprite::create("Effects/bomb/bomb_1.png");
            if (!sprite) return;
            sprite->setPosition(400, 240);
            engine::Animation* animation = engine::Animation::create();
            char frame[40];
            // Frame 1 is the picture the sprite already shows, so the animation begins without a
            // jump. Four frames at 0.25 s take 1 s, after 0.3 s of scaling.
            for (int i = 1; i <= 4; ++i) {
                std::snprintf(frame, sizeof frame, "Effects/bomb/bomb_%d.png", i);
                animation->addSpriteFrameWithFileName(frame);
            }
            animation->setDelayPerUnit(0.25f);
            sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1.1f),
                                                       engine::ScaleTo::create(0.1f, 1.0f), engine::Animate::create(animation),
                                                       engine::RemoveSelf::create()));
            addChild(sprite, kEffectZ);
            // Runs on the table, not on the sprite, so the whole scene shakes. It begins at 0.2 s,
            // just as the bomb picture starts settling from 1.1 back to its normal size.
            runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), ShakeAction::create(0.2f, 10)));
            break;
        }
        default: break;
    }
}

// Plays the sounds for a type and then the common card sound, which also follows types that have
// no case. With no player, or with pokerNum at 1, nothing is played at all, not even the common
// sound.
void GameRunning::playCardSound(playerInfo* player, int type, int key) {
    if (!player || player->pokerNum == 1) return;
    char file[48];
    switch (type) {
        case CT_SINGLE:
            // The key becomes the file name: 7 gives single/7.ogg here and dui/77.ogg for a pair,
            // 10 gives dui/1010.ogg. Even two keys of 11 characters need only 43 bytes with the
            // terminator, so the 48-byte buffer holds any int.
            std::snprintf(file, sizeof file, "sound/woman/single/%d.ogg", key);
            Global::playEffect(file);
            break;
        case CT_PAIR:
            std::snprintf(file, sizeof file, "sound/woman/dui/%d%d.ogg", key, key);
            Global::playEffect(file);
            break;
        case CT_STRAIGHT:
            Global::playEffect("sound/woman/teshu/shunzi.ogg");
            Global::playEffect("sound/public/straight.ogg");
            break;
        case CT_PAIR_RUN:
            Global::playEffect("sound/woman/teshu/liandui.ogg");
            Global::playEffect("sound/public/liandui.ogg");
            break;
        case CT_TRIPLE_TWO: Global::playEffect("sound/woman/teshu/3dai2.ogg"); break;
        case CT_PLANE:
            Global::playEffect("sound/woman/teshu/3shun.ogg");
            Global::playEffect("sound/public/plane.ogg");
            break;
        case CT_PLANE_SINGLES:
        case CT_PLANE_PAIRS:
            Global::playEffect("sound/woman/teshu/feiji.ogg");
            Global::playEffect("sound/public/plane.ogg");
            break;
        case CT_BOMB:
            Global::playEffect("sound/woman/teshu/zadan.ogg");
            Global::playEffect("sound/public/bomb.ogg");
            break;
        case CT_FOUR_TWO:
        case CT_FOUR_THREE: Global::playEffect("sound/woman/teshu/4dai2.ogg"); break;
        default: break;
    }
    Global::playEffect("sound/public/playCard.ogg");
}

// The three arrays run in parallel: index i names one seat, the amount to draw and the amount to
// book. Only paid changes the score or the coins; shown is used for the floating number alone, so
// the two may differ. A slot without a valid seat is skipped.
void GameRunning::NetInfoPlayBomb(const std::array<int, 3>& seats, const std::array<int, 3>& shown,
                                  const std::array<int, 3>& paid) {
    gameData* data = game();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        playerInfo* seat = validView(seats[i]) ? seatByView(seats[i]) : nullptr;
        if (!seat) continue;
        // A tournament books into the score, other games into the coins. Both additions saturate,
        // so an extreme amount from the server can't wrap the total around.
        if (data->inTournament) {
            seat->score = ServerNumbers::saturatingAdd(seat->score, paid[i]);
            // The player's own score is also kept in the shared PlaygroundManage and shown in a
            // separate label, so both must follow each change.
            if (seat == own()) {
                PlaygroundManage::sharedPlayGroundManage()->integral = seat->score;
                char text[48];
                std::snprintf(text, sizeof text, "当前的分数%d", seat->score);
                if (tournamentScoreLabel_) tournamentScoreLabel_->setString(Util::a2u(text));
            }
            updateUserScoreUI(seat);
        } else {
            seat->coins = ServerNumbers::saturatingAdd(seat->coins, paid[i]);
            updateUserMoneyUI(seat);
        }
        // Tested only after the booking, so a seat without a panel still gets its total updated
        // and merely loses the floating number.
        if (!seat->seatNode) continue;
        const bool minus = shown[i] <= 0;
        // The atlas begins at '0' and has no sign glyph, so the number is made positive and the
        // sign added as a picture. Widening to long long first matters for the lowest int: its
        // absolute value, 2147483648, doesn't fit in an int.
        engine::LabelAtlas* label = engine::LabelAtlas::create(std::to_string(std::abs(static_cast<long long>(shown[i]))),
                                                               minus ? "gameOver/num2.png" : "gameOver/num1.png", 16, 20, '0');
        if (!label) continue;
        float signWidth = 0;
        if (engine::Sprite* sign = engine::Sprite::create(minus ? "gameOver/jian.png" : "gameOver/jia.png")) {
            signWidth = sign->getContentSize().width;
            sign->setAnchorPoint(engine::Vec2(0, 0));
            // With its anchor at the lower left corner, the sign ends exactly where the first
            // digit starts. It therefore lies outside the label's own box, and placeBesidePanel
            // needs its width.
            sign->setPosition(-signWidth, 0);
            label->addChild(sign);
        }
        // Lets the sign fade with the digits; without it FadeOut would change only the label.
        label->setCascadeOpacityEnabled(true);
        placeBesidePanel(seat, label, signWidth);
        const float rise = shown[i] < 0 ? -100.0f : 100.0f;
        label->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveBy::create(5.5f, engine::Vec2(0, rise)), engine::FadeOut::create(5.5f)),
            engine::RemoveSelf::create()));
    }
}

// Requires a seat with a seatNode, which the caller has checked. The payment becomes a child of
// the panel, so positions are relative to the panel's lower left corner.
void GameRunning::placeBesidePanel(playerInfo* seat, engine::Node* payment, float signWidth) {
    // On the table's side of the head panel, clear of it and of the coin amount below it.
    const engine::Size panel = seat->seatNode->getContentSize();
    if (isRightSeat(seat)) {
        payment->setAnchorPoint(engine::Vec2(1, 0.5f));
        payment->setPosition(-10, panel.height / 2);
    } else {
        payment->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Leaves room for the sign, which hangs out to the left. With a panel 100 wide and a sign
        // 16 wide, the label starts at 126 and the sign covers 110 to 126, keeping the gap of 10.
        payment->setPosition(panel.width + signWidth + 10, panel.height / 2);
    }
    seat->seatNode->addChild(payment);
}

// Gives the origin for a user who isn't seated or has no panel. That can't be told apart from a
// real position, so answerGift checks both seats before asking.
engine::Vec2 GameRunning::getPlayerPoint(int userId) const {
    const playerInfo* player = seatByUser(userId);
    return player && player->seatNode ? player->seatNode->getPosition() : engine::Vec2();
}

// An empty result means there is no picture, and answerGift then starts no flight. For the kiss
// and the egg the name only has to be non-empty: gameRunningGiftAnimation takes their pictures
// from sprite frames.
std::string GameRunning::getGiftName(int gift) {
    switch (gift) {
        case QZ_GIFT_TYPE_KISS: return "tankuang/wen.png";
        case QZ_GIFT_TYPE_EGG: return "shopping/gift_3.png";
        case QZ_GIFT_TYPE_CAR: return "shopping/gift_0.png";
        case QZ_GIFT_TYPE_PLANE: return "shopping/gift_1.png";
        case QZ_GIFT_TYPE_HOUSE: return "shopping/gift_2.png";
        default: return {};
    }
}

// In a tournament the price is looked up under a fixed room number instead of the current room_id.
int GameRunning::getNumWith(int gift) {
    const gameData* data = game();
    return NetPlayer::getgiftPrice(gift, data->inTournament ? kTournamentPriceRoom : data->room_id);
}

// First step of a chain: the box flies for one second, moveCallFunc handles the landing, and
// sCallFunc follows for gifts other than egg and kiss. The box tag decides which way the chain
// goes.
void GameRunning::gameRunningGiftAnimation(const std::string& image, engine::Vec2 from, engine::Vec2 to, int gift) {
    engine::LayerColor* box = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, 100, 100);
    // The box is placed by its lower left corner, so half its size is taken off to centre it on
    // the point. From (400, 240) it is put at (350, 190); the target below is shifted in the same
    // way.
    box->setPosition(from - engine::Vec2(50, 50));
    engine::Sprite* received = engine::Sprite::create("animation/game_u_present_recieve.png");
    engine::Sprite* ring = engine::Sprite::create("animation/game_u_present_round.png");
    if (!received || !ring) return;
    const engine::Vec2 centre(50, 50);
    // Kept tiny during the flight; moveCallFunc grows it to full size on arrival.
    received->setScale(0.1f);
    received->setPosition(centre);
    box->addChild(received, 0, kReceivedTag);
    ring->setPosition(centre);
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 60)));
    box->addChild(ring, 0, kRingTag);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::Sprite* sprite = nullptr;
    if (gift == QZ_GIFT_TYPE_EGG) {
        // The frames must be in the cache before a sprite can be created by frame name.
        frames->addSpriteFramesWithFile("jdan/jdan.plist");
        sprite = engine::Sprite::createWithSpriteFrameName("interative_1_0.png");
        if (sprite) sprite->setPosition(ring->getPosition() - engine::Vec2(5, 20));
        box->setTag(kEggFlight);
    } else if (gift == QZ_GIFT_TYPE_KISS) {
        frames->addSpriteFramesWithFile("kiss/kiss.plist");
        sprite = engine::Sprite::createWithSpriteFrameName("kiss_0.png");
        if (sprite) {
            sprite->setScale(0.5f);
            sprite->setPosition(ring->getPosition() + engine::Vec2(0, 5));
        }
        box->setTag(kKissFlight);
    } else {
        sprite = engine::Sprite::create(image);
        if (sprite) sprite->setPosition(ring->getPosition());
    }
    addChild(box, kGiftBoxZ);
    if (sprite) box->addChild(sprite);
    box->runAction(engine::Sequence::create(engine::EaseExponentialInOut::create(engine::MoveTo::create(1.0f, to - engine::Vec2(50, 50))),
                                            engine::CallFuncN::create(this, &GameRunning::moveCallFunc)));
}

// Egg and kiss swap the box for a frame animation with its own follow-up mode. For other gifts the
// box stays, the ring stops turning, and the received picture grows for one second before
// sCallFunc clears up.
void GameRunning::moveCallFunc(engine::Node* box) {
    // Position and tag are read first, because removing the box from its parent may free it.
    const engine::Vec2 at = box->getPosition();
    const int tag = box->getTag();
    if (tag == kEggFlight || tag == kKissFlight) {
        box->removeFromParent();
        FrameAniamtion* animation = FrameAniamtion::create();
        if (!animation) return;
        if (tag == kEggFlight) {
            animation->followUpMode = FrameAniamtion::kFollowAngry;
            animation->createWithAnimation(at, at, this, "jdan/jdan.plist", "interative_1_", 11, 1);
        } else {
            animation->followUpMode = FrameAniamtion::kFollowShy;
            animation->createWithAnimation(at, at, this, "kiss/kiss.plist", "kiss_", 5, 3);
        }
        return;
    }
    if (engine::Node* ring = box->getChildByTag(kRingTag)) ring->stopAllActions();
    if (engine::Node* received = box->getChildByTag(kReceivedTag)) {
        received->runAction(engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.0f),
                                                     engine::CallFuncN::create(this, &GameRunning::sCallFunc)));
    }
}

// The node is the received picture, and its parent is the gift box. Removing the box takes the
// node with it, so neither is touched afterwards.
void GameRunning::sCallFunc(engine::Node* node) {
    engine::Node* box = node->getParent();
    if (!box) return;
    engine::Vec2 at = box->getPosition();
    // Shifts the thanks towards the middle of the table: a box at x 650 gives 550, one at 50 gives
    // 150.
    at.x += at.x > 400 ? -100 : 100;
    box->removeFromParent();
    if (FrameAniamtion* thanks = FrameAniamtion::create()) thanks->callBackAnimation(at, this, "thank/thank.plist", "thank_", 3, 10);
}

// Unpacks the answer into fixed arrays for NetInfoPlayBomb. The lists may be shorter than the
// seats: a missing view id leaves -1 and a missing amount leaves 0. A view id above 255 is dropped
// too, before the cast to int.
void GameRunning::answerBomb(engine::Ref* object) {
    Ans_S_PDK_PLAYBOMB answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    std::array<int, 3> seats{-1, -1, -1};
    std::array<int, 3> shown{};
    std::array<int, 3> paid{};
    for (int i = 0; i < kSeats; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (i < answer.view_id_size() && answer.view_id(i) <= 0xFF) seats[slot] = static_cast<int>(answer.view_id(i));
        if (i < answer.get_coin_size()) shown[slot] = answer.get_coin(i);
        if (i < answer.actual_get_coin_size()) paid[slot] = answer.actual_get_coin(i);
    }
    NetInfoPlayBomb(seats, shown, paid);
}

// Books the gift first and animates it second. The four fields named in the parse call must be
// present, otherwise the answer is dropped.
void GameRunning::answerGift(engine::Ref* object) {
    Ans_S_HOME_SERVER_SEND_GIFT answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_HOME_SERVER_SEND_GIFT::has_result,
                                &Ans_S_HOME_SERVER_SEND_GIFT::has_user_id, &Ans_S_HOME_SERVER_SEND_GIFT::has_other_user_id,
                                &Ans_S_HOME_SERVER_SEND_GIFT::has_gift_type))
        return;
    engine::log("CMD_HOME_SERVER_SEND_GIFT,bgein");
    const int gift = answer.gift_type();
    // A refused gift was not sold; a kind the seats cannot count is not shown.
    if (answer.result() != E_QZ_SUCCESS || gift < 0 || gift >= kGiftKinds) return;
    const int price = getNumWith(gift);
    engine::log(" room gift price =%d ", price);
    const int sender = static_cast<int>(answer.user_id());
    const int receiver = static_cast<int>(answer.other_user_id());
    for (engine::Ref* entry : *game()->players) {
        auto* player = static_cast<playerInfo*>(entry);
        // Sender and receiver are tested separately, so one player who is both pays and is counted
        // as well. The user's own new balance is copied to the login info to keep the two equal.
        if (player->user_id == sender) {
            player->coins -= price;
            if (player->user_id == NetDataManagement::shareDateMange()->selfUserId) ownLoginInfo().coin = player->coins;
            updateUserMoneyUI(player);
        }
        if (player->user_id == receiver) ++player->giftNum[static_cast<std::size_t>(gift)];
    }
    // Only the flight needs both seats. The price and the gift count above are already booked by
    // now.
    if (!seatByUser(sender) || !seatByUser(receiver)) return;
    engine::log("CMD_HOME_SERVER_SEND_GIFT,end");
    const std::string image = getGiftName(gift);
    if (!image.empty()) gameRunningGiftAnimation(image, getPlayerPoint(sender), getPlayerPoint(receiver), gift);
}

// Only the user who sent the request sees the result text, while a success is animated for
// everyone who gets the answer, provided the sender is seated.
void GameRunning::answerAddFriend(engine::Ref* object) {
    Ans_S_SERVER_ADD_FRIEND answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_SERVER_ADD_FRIEND::has_resultcode)) return;
    const int selfId = NetDataManagement::shareDateMange()->selfUserId;
    const int from = static_cast<int>(answer.from_userid());
    const int friendId = static_cast<int>(answer.friend_userid());
    engine::log("from_userid=%d", from);
    engine::log("friend_userid=%d", friendId);
    engine::log("my_userid=%d", selfId);
    static const char* const kResults[] = {"添加好友成功", "添加好友失败", "对方好友已满", "您的好友已满", "好友已添加"};
    const unsigned result = answer.resultcode();
    // The size check guards the table lookup: codes 0 to 4 have a text, and a higher one shows no
    // toast.
    if (from == selfId && result < std::size(kResults)) toast(kResults[result]);
    if (result != 0) {
        engine::log("gameruning add friend fail");
        return;
    }
    if (!seatByUser(from)) return;
    engine::Sprite* icon = engine::Sprite::create("mainSub/addfriend.png");
    if (!icon) return;
    icon->setPosition(getPlayerPoint(from));
    addChild(icon, kFlightZ);
    icon->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveTo::create(2.0f, getPlayerPoint(friendId))),
                                             engine::RemoveSelf::create()));
}

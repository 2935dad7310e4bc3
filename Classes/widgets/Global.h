#pragma once

#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "engine/TextureCache.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class LabelTTF;
class MenuItemSprite;
class Sprite;
}  // namespace engine

struct _Poker;
class playerInfo;
class S_PDK_USER_INFO;
namespace QZMatchProto {
class Award;
}

// The pressed look of a menu item made without a selected image.
enum menuItemStyle {
    kMenuItemShrink = 0,  // the normal image at 0.96
    kMenuItemGrow = 1,    // the normal image at 1.05
    kMenuItemGrey = 2,    // the normal image tinted grey
};

// Static helpers shared by the screens.
class Global {
public:
    // Builds the record of a seated player and files it in gameData (main thread). Returns the
    // new record, the existing record of the same seat when that seat has no widgets yet (the
    // new data is dropped), or null when the seat's widgets exist or the user id is 0.
    // ownPlayer points at the record only once it is filed.
    static playerInfo* initPlayer(const S_PDK_USER_INFO& info);
    // A local (stand-alone) player record, autoreleased and not filed: nickname "ss<seat>", 300
    // coins, position 1, age 20 and the default profile texts.
    static playerInfo* newLocalPlayer(int userId, int seat);
    // Stand-alone mode only: files the own local player (the store's own user id) and makes it
    // ownPlayer; the waiting clock becomes 10 s.
    static void initSelfPlayinfo();

    // The text of a tournament prize (GBK), e.g. "金币+%u "; one blank for an unknown kind.
    static std::string getGoodsTypeString(const QZMatchProto::Award& award, bool amountFirst);
    // Adds a prize to the own counters: 1, or 0 for an unknown kind.
    static int addGoodsType(const QZMatchProto::Award& award);
    // Takes a prize back from the own counters (card-counter days stay): 1, or 0 for an unknown kind.
    static int subGoodsType(const QZMatchProto::Award& award);

    // Characters of a GBK text: a byte above 0x7F and the byte after it are one character.
    static int getWordNum(std::string_view text);
    // The first n characters of a GBK text (the whole text when it has fewer); empty when n <= 0.
    static std::string getLstring(std::string_view text, int n);
    // A GBK text as a line shows it: its first n characters, followed by `mark` when it has more.
    static std::string abbreviate(std::string_view text, int n, std::string_view mark);

    // Decimal with a comma before every group of three digits from the right ("-1,234").
    static std::string GetMoney(long long value);
    // "%dW" of value / 10,000 from 1,000,000 up, else GetMoney.
    static std::string GetMoney2(long long value);
    // The level 1-23 of a coin amount.
    static int GetUserPosition(long long coins);
    // The rank title (GBK) of a level 1-23; empty for other levels.
    static std::string GetRank(int level);

    // --- Menu items, small sprites, card faces and sound (main thread)

    // The account and password of the current login; the reconnection logs in with them.
    static inline std::string messageName;
    static inline std::string password;

    // An image menu item; null when the normal image cannot be loaded. Without a selected image
    // (null or empty) the pressed image is a copy of the normal one with the look of `style`
    // (menuItemStyle), scaled about its centre. A disabled image that cannot be loaded is left out.
    static engine::MenuItemSprite* create(const char* normal, const char* selected, const char* disabled,
                                          engine::MenuCallback callback, int style);
    static engine::MenuItemSprite* create(const char* normal, engine::MenuCallback callback, int style);

    // Loads an image in the background; the selector gets the texture (null on failure) on the main
    // thread, with the target retained until then.
    template <class T>
    static void addImageAsync(const std::string& file, T* target, void (T::*selector)(engine::Ref*)) {
        engine::TextureCache::getInstance()->addImageAsync(file, target, selector);
    }

    // The blinking turn marker: its four frames `duration` / 4 each, for ever or once.
    static engine::Sprite* getSign(float duration, bool repeat);
    // A black label of the text at `opacity` carrying a label of the same text in `colour`, moved
    // by (-offset, +offset). The text is UTF-8.
    static engine::LabelTTF* textAddShadow(const std::string& text, const std::string& font, float size,
                                           engine::Color3B colour, float offset, std::uint8_t opacity);

    // A card face built from the frames of "gameRunning/poker.plist": the rank text and the two suit
    // pictures centred on the background, then the hidden selection shade (tag 0). Null when the
    // background frame is missing; a card outside the pack shows the background and the shade only.
    static engine::Sprite* getPokerSprite(const _Poker& card);
    // The card's stacking order: unique per card of the pack (4 for the spade 3, 48 for the 2).
    static int getPokerZOrder(const _Poker& card);

    // Background music and effects; music and effects switched off in the data store play nothing.
    static void playMusic(const std::string& file, bool loop);
    static void pauseMusic();
    static void stopMusic();
    static void resumeMusic();
    static void playEffect(const std::string& file);
    // Preloads the background music and every effect of the table.
    static void loadAllEffect();
    // Run at shutdown: resumes the background music and all effects.
    static void removeAllEffect();
};

// The coins of the login record.
int getSelfLoginCoins();

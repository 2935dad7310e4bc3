#pragma once

#include <string>
#include <string_view>

class playerInfo;
class S_PDK_USER_INFO;
namespace QZMatchProto {
class Award;
}

// Static helpers shared by the screens.
class Global {
public:
    // Builds the record of a seated player and files it in gameData (main thread). Returns the
    // new record, the existing record of the same seat when that seat has no widgets yet (the
    // new data is dropped), or null when the seat's widgets exist or the user id is 0.
    // ownPlayer points at the record only once it is filed.
    static playerInfo* initPlayer(const S_PDK_USER_INFO& info);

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

    // Decimal with a comma before every group of three digits from the right ("-1,234").
    static std::string GetMoney(long long value);
    // "%dW" of value / 10,000 from 1,000,000 up, else GetMoney.
    static std::string GetMoney2(long long value);
    // The level 1-23 of a coin amount.
    static int GetUserPosition(long long coins);
    // The rank title (GBK) of a level 1-23; empty for other levels.
    static std::string GetRank(int level);
};

// The coins of the login record.
int getSelfLoginCoins();

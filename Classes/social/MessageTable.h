#pragma once

#include <string>
#include <string_view>

// The conversation rows of the local message database ("messagetable"): one row per message,
// keyed by the peer's user id, received (0) or sent (1). Texts are bound parameters.
class MessageTable {
public:
    static constexpr const char* kTable = "messagetable";
    static constexpr int kServiceId = 100000;  // the customer-service account
    static constexpr int kSystemId = 9999;     // system notices

    // The day of a date: the text before its first blank, the whole text without one.
    static std::string dayPart(std::string_view date);
    // A received row: the date stored as its day part.
    static void storeReceived(int peer, const std::string& content, std::string_view date);
    // A row the player sent; its date is "0".
    static void storeSent(int peer, const std::string& content);
};

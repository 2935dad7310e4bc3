#pragma once

#include "engine/Layer.h"
#include "ted.pb.h"

// The friends page.
class NetAddFriend : public engine::Layer {
public:
    // Null when initialisation fails.
    static NetAddFriend* create();
    // Keeps the friend list the page shows.
    void setFrindInfo(const Ans_S_HOME_CLIENT_RQUEST_FRIEND& answer);

    Ans_S_HOME_CLIENT_RQUEST_FRIEND storedFriendList;
};

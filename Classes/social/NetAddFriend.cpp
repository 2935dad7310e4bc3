#include "social/NetAddFriend.h"

#include <new>

NetAddFriend* NetAddFriend::create() {
    auto* layer = new (std::nothrow) NetAddFriend();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void NetAddFriend::setFrindInfo(const Ans_S_HOME_CLIENT_RQUEST_FRIEND& answer) { storedFriendList = answer; }

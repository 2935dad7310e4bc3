/*
 * Declares a panel that listens to its own text field, alerts and server replies, so one object
 * carries a search from typing to the friend request.
 */
#pragma once

#include "engine/Layer.h"
#include "social/CaretFieldDelegate.h"
#include "widgets/ALertCustomNewDelegate.h"

namespace engine {
class Ref;
}

// The friend search panel: finds a player by account (824) and sends the friend request (825).
class AddFriendScene : public engine::Layer, public CaretFieldDelegate, public ALertCustomNewDelegate {
public:
    static constexpr int kPanelTag = 100;
    static constexpr int kBoxTag = 111;
    static constexpr int kResultTag = 101;
    static constexpr int kMaxSearchCharacters = 15;
    static constexpr int kNotFoundAlertTag = 1;

    // Null when initialisation fails.
    static AddFriendScene* create();
    bool init() override;

    void handleMessageLogin(engine::Ref* object);
    void search(engine::Ref* sender);
    void addFriend(engine::Ref* sender);
    void close(engine::Ref* sender);

    engine::TextFieldTTF* field() const { return searchField; }
    // Zero until a search succeeds. addFriend sends the id found here, so it must match the result
    // on show.
    int foundUserId = 0;

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

private:
    AddFriendScene() = default;
    void alert(const char* gbk, int tag);

    // Null until init builds it; the box node holds it as a child, so it is not released here.
    engine::TextFieldTTF* searchField = nullptr;
};

#pragma once

#include "account/AccountForm.h"

#include <cstddef>

namespace engine {
class Scene;
}

// The registration form: the player chooses an account name and a password (6 to 15 letters
// and digits). The form connects on a worker, registers, logs in with the new account at once
// and follows the answers to the consecutive-login reward and quick seating. While it is on
// stage it observes "msg_rev_all".
class NetRegister : public AccountForm {
public:
    static constexpr int kAccountFieldTag = 1;
    static constexpr int kPasswordFieldTag = 2;
    static constexpr int kAccountCaretTag = 3;
    static constexpr int kPasswordCaretTag = 4;
    static constexpr int kAccountFrameTag = 100;
    static constexpr int kPasswordFrameTag = 101;
    static constexpr int kBusyTag = 500;
    static constexpr int kCancelButtonTag = 1;
    static constexpr int kRegisterButtonTag = 2;
    static constexpr int kMaxCharacters = 15;
    static constexpr std::size_t kMinBytes = 6;

    static engine::Scene* scene();
    static NetRegister* create();
    bool init() override;
    ~NetRegister() override;

    // The buttons' dispatcher (by the item's tag).
    void menuCallback(engine::Ref* sender);
    // Subs 103, 102, 822 and 107.
    void handleMessageLogin(engine::Ref* object) override;

    void touchInSureButton(int tag) override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override;

    engine::TextFieldTTF* accountField() const { return accountField_; }
    engine::TextFieldTTF* passwordField() const { return passwordField_; }

private:
    NetRegister() : AccountForm(kMaxCharacters, {0, 0, 0}) {}

    void pressRegister();
    // Main thread, 0.1 s after the connect worker ended: sends the registration.
    void connected();
    void busySpriteMoved(engine::Node* sprite);
    void answerRegistration(engine::Ref* object);
    void answerLogin(engine::Ref* object);
    void answerLobby(engine::Ref* object);
    void answerLoginDay(engine::Ref* object);
    void saveTypedCredentials();
    int caretTagOf(const engine::TextFieldTTF* field) const override;
    const char* tooLongText(const engine::TextFieldTTF* field) const override;

    engine::TextFieldTTF* accountField_ = nullptr;
    engine::TextFieldTTF* passwordField_ = nullptr;
    engine::Node* accountFrame_ = nullptr;
    engine::Node* passwordFrame_ = nullptr;
};

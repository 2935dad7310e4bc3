#pragma once

#include "account/AccountForm.h"

#include <string>

namespace engine {
class Scene;
}

// The login dialog: the player types an account name and a password; the dialog connects on
// a worker, logs in and follows the answers to the lobby, a resumed room or tournament, or a
// table snapshot. A refused login clears the busy state and says why, so the player can try
// again. While it is on stage the game state's logonShowing flag is set and it observes
// "msg_rev_all".
class NetGameLogon : public AccountForm {
public:
    static constexpr int kAccountFieldTag = 4;
    static constexpr int kPasswordFieldTag = 5;
    static constexpr int kAccountCaretTag = 6;
    static constexpr int kPasswordCaretTag = 7;
    static constexpr int kAccountFrameTag = 101;
    static constexpr int kPasswordFrameTag = 102;
    static constexpr int kExitConfirmTag = 3;
    static constexpr int kLogoTag = 2500;
    static constexpr int kRegisterButtonTag = 1;
    static constexpr int kLoginButtonTag = 2;
    static constexpr int kMaxCharacters = 15;

    static engine::Scene* scene();
    static NetGameLogon* create();
    bool init() override;
    ~NetGameLogon() override;

    // 1 when the text holds a character other than the ASCII letters and digits, else 0.
    static int chenkTheNameAndPassword(const char* text);

    // The buttons' dispatcher (by the item's tag).
    void menuCallback(engine::Ref* sender);
    // Subs 101, 102, 512 and 822.
    void handleMessageLogin(engine::Ref* object) override;

    void touchInSureButton(int tag) override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override;

    engine::TextFieldTTF* accountField() const { return accountField_; }
    engine::TextFieldTTF* passwordField() const { return passwordField_; }
    bool isBusy() const { return busy_; }
    bool accountChanged() const { return accountChanged_; }

private:
    NetGameLogon() : AccountForm(kMaxCharacters, {5, 0, 5}) {}

    void pressLogin();
    void pressRegister();
    // Main thread, 0.1 s after the connect worker ended: sends the typed login.
    void connected();
    void sendLogin(const std::string& account, const std::string& password, const char* imeiFallback);
    void logoTick(float dt);
    void answerLogin(engine::Ref* object);
    void answerLobby(engine::Ref* object);
    void answerSnapshot(engine::Ref* object);
    void answerFastRegistration(engine::Ref* object);
    int caretTagOf(const engine::TextFieldTTF* field) const override;
    const char* tooLongText(const engine::TextFieldTTF* field) const override;

    engine::TextFieldTTF* accountField_ = nullptr;
    engine::TextFieldTTF* passwordField_ = nullptr;
    engine::Node* accountFrame_ = nullptr;
    engine::Node* passwordFrame_ = nullptr;
    // 1 typed login, 0 the login after a fast-registration answer.
    int loginMode_ = 1;
    bool busy_ = false;
    int tickCount_ = 0;
    bool accountChanged_ = false;
};

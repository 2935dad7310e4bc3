#pragma once

#include "account/AccountForm.h"
#include "model/FixedRecords.h"

#include <array>
#include <cstddef>
#include <string>

// The password change: the logged-in player types the old password, the new one and its
// repetition. The new password stays pending (also in the protected store as "tempword") until
// the server answers; on success it becomes the saved password and the one the automatic
// reconnection logs in with. The page returns to the profile page. While it is on stage it
// observes "msg_rev_all".
class NetSetNewPassWord : public AccountForm {
public:
    static constexpr int kOldFieldTag = 1;
    static constexpr int kNewFieldTag = 2;
    static constexpr int kRepeatFieldTag = 3;
    static constexpr int kCaretTag = 4;  // + field index
    static constexpr int kFrameTag = 101;  // + field index
    static constexpr int kCancelButtonTag = 20;
    static constexpr int kConfirmButtonTag = 21;
    static constexpr int kMaxCharacters = 15;
    static constexpr std::size_t kMinBytes = 6;

    static NetSetNewPassWord* create();
    bool init() override;
    ~NetSetNewPassWord() override;

    // Keeps a copy of the own-profile record for the way back.
    void setinfomation(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& record) { keptProfile_ = record; }

    // The buttons' dispatcher (by the item's tag).
    void menuCallback(engine::Ref* sender);
    // Sub 106.
    void handleMessageLogin(engine::Ref* object) override;

    void touchInSureButton(int tag) override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override;

    engine::TextFieldTTF* field(int index) const { return fields_.at(index); }
    const std::string& pendingPassword() const { return pendingPassword_; }

private:
    NetSetNewPassWord() : AccountForm(kMaxCharacters, {0, 0, 0}) {}

    void confirm();
    void leave();
    int indexOf(const engine::TextFieldTTF* field) const;
    int caretTagOf(const engine::TextFieldTTF* field) const override { return kCaretTag + indexOf(field); }
    const char* tooLongText(const engine::TextFieldTTF* field) const override;

    std::array<engine::TextFieldTTF*, 3> fields_{};
    std::array<engine::Node*, 3> frames_{};
    S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO keptProfile_;
    std::string pendingPassword_;
};

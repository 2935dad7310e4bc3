#pragma once

#include "widgets/ALertCustomNewDelegate.h"
#include "engine/Layer.h"
#include "engine/TextFieldTTF.h"
#include "model/FixedRecords.h"

#include <array>
#include <cstddef>
#include <string>

// The password change: the logged-in player types the old password, the new one and its
// repetition. The new password stays pending (also in the protected store as "tempword") until
// the server answers; on success it becomes the saved password and the one the automatic
// reconnection logs in with. The page returns to the profile page. While it is on stage it
// observes "msg_rev_all".
class NetSetNewPassWord : public engine::Layer, public engine::TextFieldDelegate, public ALertCustomNewDelegate {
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
    // "msg_rev_all": sub 106.
    void handleMessageLogin(engine::Ref* object);

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override;

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override;

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* deletedText, int length) override;

    engine::TextFieldTTF* field(int index) const { return fields_.at(index); }
    const std::string& pendingPassword() const { return pendingPassword_; }

private:
    NetSetNewPassWord() = default;

    void confirm();
    void leave();
    int indexOf(const engine::TextFieldTTF* field) const;

    std::array<engine::TextFieldTTF*, 3> fields_{};
    std::array<engine::Node*, 3> frames_{};
    S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO keptProfile_;
    std::string pendingPassword_;
};

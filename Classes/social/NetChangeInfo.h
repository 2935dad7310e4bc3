#pragma once

#include "engine/Layer.h"
#include "engine/TextFieldTTF.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <string>

// The own-profile edit form: nickname, age, phone, address, signature and sex. Every field is
// checked when the player leaves it and again before the change (807, kind '2') is sent; on
// success the profile is fetched again (808) and a new profile page shows it. Main thread.
class NetChangeInfo : public engine::Layer, public engine::TextFieldDelegate, public ALertCustomNewDelegate {
public:
    static constexpr int kLayoutTag = 1;
    static constexpr int kNameTag = 2;
    static constexpr int kAgeTag = 3;
    static constexpr int kTelTag = 5;
    static constexpr int kNoteTag = 6;
    static constexpr int kAddressTag = 7;
    static constexpr int kButtonMenuTag = 11;
    static constexpr int kCancelItemTag = 101;
    static constexpr int kConfirmItemTag = 102;
    static constexpr int kMaleTag = 110;
    static constexpr int kFemaleTag = 111;
    static constexpr int kMarkerTag = 112;

    // Null when initialisation fails.
    static NetChangeInfo* create();
    // The age text's decimal value, read like atoi but saturating: a long digit string gives a
    // value above 150, never a wrapped one.
    static long long ageValue(const std::string& text);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { comeBack(nullptr); }
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* text, int length) override;

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    void comeBack(engine::Ref*);
    void upTheNewInfo(engine::Ref*);
    engine::TextFieldTTF* field(int tag) const;

    bool fromTasks = false;
    int chosenSex = 0;

private:
    NetChangeInfo() = default;
    void chooseSex(int sex);
    void NetInfoCallBack(engine::Ref* object);
    // The leaving limit of a field in characters, and its alert text (GBK); 0 for no limit.
    int leavingLimit(int tag, const char** alertText) const;

    engine::Node* layout_ = nullptr;
};

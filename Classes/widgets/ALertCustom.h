#pragma once

#include "engine/Layer.h"
#include "model/FixedRecords.h"

#include <string_view>

namespace engine {
class Sprite;
}

// Told which button of an ALertCustom was pressed, with the dialog's tag.
class ALertCustomDelegate {
public:
    virtual void touchInSureButton(int tag) { (void)tag; }
    virtual void touchInCanleButton(int tag) { (void)tag; }

protected:
    ~ALertCustomDelegate() = default;
};

// Told of the answer to the marriage proposal an ALertCustom carries.
class AlertCusomMarryDelegate {
public:
    virtual void touchInSureMarry(S_HOME_SERVER_TO_MARRY record) = 0;
    virtual void touchInCanleMarry(S_HOME_SERVER_TO_MARRY record) = 0;

protected:
    ~AlertCusomMarryDelegate() = default;
};

// An image-based confirm dialog over a pale veil. A touch that begins on the sure or the cancel
// picture answers at once (marriage delegate first, then the plain delegate, then the dialog
// removes itself); every touch is swallowed while it is on stage. The back key closes it without
// an answer. The delegates are not owned: an owner that leaves first clears them.
class ALertCustom : public engine::Layer {
public:
    static constexpr int kZOrder = 108;
    static constexpr int kTouchPriority = -1000;

    static ALertCustom* create();
    bool init() override;

    // Builds the panel. `content` and `cancel` are GBK; the second and third texts are not shown.
    // An empty cancel text shows the sure picture alone.
    void setAlert(std::string_view content, std::string_view text2, std::string_view text3, std::string_view cancel);

    void setDelegate(ALertCustomDelegate* delegate) { customDelegate = delegate; }
    void setMarryDelegate(AlertCusomMarryDelegate* delegate) { marryDelegate = delegate; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override;

    ALertCustomDelegate* customDelegate = nullptr;     // not owned
    AlertCusomMarryDelegate* marryDelegate = nullptr;  // not owned
    // The proposal handed to the marriage delegate.
    S_HOME_SERVER_TO_MARRY marryRecord;
    engine::Sprite* sureImage = nullptr;
    engine::Sprite* cancelImage = nullptr;
    engine::Sprite* panelImage = nullptr;

private:
    ALertCustom() = default;
    void answer(bool sure);
};

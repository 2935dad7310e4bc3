#pragma once

#include "widgets/ALertCustomNewDelegate.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <string_view>

namespace engine {
class MenuItemSprite;
class Ref;
}

// The modal message dialog: a panel sliding in from the left with an optional title, a
// message, one or two buttons and an optional close button. The owner fills the fields, calls
// bulidTheAlert() once, adds the alert, and hears the choice through alertDelegate (with the
// alert's tag) before the alert removes itself. While it is on stage it swallows every touch.
// Texts are GBK; copies into the fields are cut at a character boundary to fit. A close button
// whose images cannot be loaded is left out and logged as an error.
class Alert : public engine::Layer {
public:
    static constexpr int kZOrder = 500;
    static constexpr int kDefaultTouchPriority = -1000;

    // Null when initialisation fails.
    static Alert* create();
    // A built alert with the button "确定" (and "取消" on its right when `withCancel`), tagged
    // `tag` and reporting to `delegate`, for the caller to add; null when creation fails.
    static Alert* createMessage(std::string_view text, int tag, ALertCustomNewDelegate* delegate,
                                bool withCancel = false);
    bool init() override;

    void setTitle(std::string_view text);
    void setContent(std::string_view text);
    void setSureTile(std::string_view text);
    void setCancelText(std::string_view text);
    // Shows the close button with these images.
    void setCloseItemPath(std::string_view normal, std::string_view selected);

    void bulidTheAlert();

    // Button actions.
    void ondropButtonSure(engine::Ref* sender);
    void ondropButtonCanle(engine::Ref* sender);
    void onClsoeMyself(engine::Ref* sender);

    void registerWithTouchDispatcher() override;

    char titleText[45] = {};
    int titleFontSize = 22;
    char contentText[1024] = {};
    int contentFontSize = 20;
    int sureFontSize = 24;
    int cancelFontSize = 24;
    char backgroundImage[30] = "alert/backbg.png";
    char sureNormalImage[30] = "gameRunning/huanzhuo2.png";
    char sureSelectedImage[30] = "gameRunning/huanzhuo.png";
    char cancelNormalImage[30] = "gameRunning/zb-02.png";
    char cancelSelectedImage[30] = "gameRunning/zb-01.png";
    char closeNormalImage[30] = {};
    char closeSelectedImage[30] = {};
    bool hasCloseItem = false;
    int touchPriority = kDefaultTouchPriority;
    char sureText[45] = {};
    char cancelText[45] = {};
    engine::Color3B titleColor{255, 255, 255};
    // 0 sure only, 1 cancel only, 2 sure left and cancel right, 3 cancel left and sure right.
    int buttonMode = 0;
    float contentHeight = 0;
    float contentWidth = 0;
    bool multiLine = false;
    ALertCustomNewDelegate* alertDelegate = nullptr;  // not owned

    // Copies text into a field of `size` bytes, cut at a GBK character boundary.
    static void copyField(char* field, std::size_t size, std::string_view text);
    template <std::size_t N>
    static void copyField(char (&field)[N], std::string_view text) {
        copyField(field, N, text);
    }

private:
    void addButtons(engine::Node* panel);
    engine::MenuItemSprite* makeButton(const char* normal, const char* selected, const char* caption, int fontSize,
                                       engine::Size reference, engine::Size size,
                                       void (Alert::*action)(engine::Ref*));
};

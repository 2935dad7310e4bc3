#pragma once

#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/ScrollView.h"
#include "engine/TextFieldTTF.h"
#include "widgets/ALertCustomNewDelegate.h"
#include "widgets/AppUpdate.h"
#include "widgets/NetPublicDelegate.h"

#include <string>

namespace engine {
class Scene;
}

// The help scene: the rules, common questions, a share page and the contact page whose
// feedback form is posted over HTTP to the activity host of the user id. Back leads to the
// lobby or to the customer-service centre, by the back type its opener set. Main thread.
class GameHelpScene : public engine::Layer,
                      public engine::TextFieldDelegate,
                      public engine::ScrollViewDelegate,
                      public AppUpdateDelegate,
                      public ALertCustomNewDelegate,
                      public NetPublicDelegate {
public:
    enum BackType { BackToService = 0, BackToLobby = 1 };
    static constexpr int kHeaderTag = 9;
    static constexpr int kFeedbackTag = 0;
    static constexpr int kContactTag = 1;
    static constexpr int kCaretTag = 3;
    static constexpr int kIntroTag = 4;
    static constexpr int kFeedbackFrameTag = 5;
    static constexpr int kPhoneLabelTag = 6;
    static constexpr int kContactBoxTag = 7;
    static constexpr int kSendMenuTag = 8;
    static constexpr int kMaxFeedbackCharacters = 120;
    static constexpr int kMaxContactCharacters = 15;
    static constexpr std::size_t kMaxContactBytes = 15;
    static constexpr const char* kFeedbackPath = "/veltogame/interface/qzfeedback";

    // Null when initialisation fails.
    static GameHelpScene* create();
    // A new scene holding a new help layer built with this back type.
    static engine::Scene* sceneWith(BackType type);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    // 1 builds the header with the rules tab chosen, 0 with the contact tab; then the rules show.
    void setBtype(int type);
    void choseHeadMenu(int index) override;
    void onBackMenu() override;
    void choseSubHeadMenu(int) override {}

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* text, int length) override;

    void onHttpPostTheDataCompleted(engine::HttpResponse* response) override;

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    void sendInfoToSever(engine::Ref*);
    void shareBtn(engine::Ref*);

    engine::TextFieldTTF* feedbackField = nullptr;
    engine::TextFieldTTF* contactField = nullptr;
    int shownPage = 1;
    int backType = BackToLobby;

private:
    GameHelpScene() = default;
    void showText(const char* file, float height, const char* title, float offset);
    void showContact();
    void emptyPage();

    engine::ScrollView* textScroll = nullptr;
    engine::Layer* pageLayer = nullptr;
    engine::RefPtr<AppUpdate> poster_;
};

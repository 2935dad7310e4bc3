#pragma once

#include "account/NetVersionUpdate.h"
#include "widgets/ALertCustomNewDelegate.h"
#include "engine/Layer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class HttpResponse;
class LabelTTF;
class Node;
class Ref;
class Scene;
}  // namespace engine

// The start scene: the logo with the rule tips, the version check over HTTP (which also gives
// the game server's address), the update offer, then the automatic login with the saved
// account, the account the Java side kept, or a fast registration, and the lobby request.
class HelloScene : public engine::Layer, public ALertCustomNewDelegate, public NetVersionUpdateDelegate {
public:
    // Children of the logo screen and the busy layer.
    static constexpr int kLogoTag = 2500;
    static constexpr int kDotTag = 2501;
    static constexpr int kTipTag = 2502;
    static constexpr int kBusyTag = 500;
    static constexpr int kExitTag = 88;
    static constexpr int kTipCount = 5;
    static constexpr float kTipInterval = 0.3f;
    static constexpr int kVersionAttempts = 3;
    static constexpr const char* kVersionPath = "/veltogame/interface/qzuponline";
    static constexpr const char* kPackage = "com.velto.cardgame";

    static engine::Scene* scene();
    static HelloScene* create();
    bool init() override;
    ~HelloScene() override;

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    // The logo screen with the rule tip on `parent`; `tick` is scheduled on it every 0.3 s and
    // should call tipTick.
    template <class T>
    static void gameLogo(T* parent, void (T::*tick)(float)) {
        addLogoScreen(parent);
        parent->schedule(tick, kTipInterval);
    }
    static void addLogoScreen(engine::Node* parent);
    // One tick of the tip rotation on a parent of the logo screen; nothing once it is gone.
    static void tipTick(engine::Node* parent, int& tickCount);
    // The animated busy layer; `callback` gets the shuttle sprite after each move to the right.
    static void loadLogo(engine::Node* parent, std::function<void(engine::Node*)> callback);
    // Hands `text` to the activity's method `method` "(Ljava/lang/String;)V".
    static void saveStringToSD(const std::string& text, const std::string& method);
    // The rule tip of index 0-4 (GBK).
    static const char* ruleTip(int index);

    // Sends the login request with the account and password in their login form.
    void fastConnetSever(const std::string& account, const std::string& password);
    // "msg_rev_all" while on stage: subs 101, 102, 107, 512 and 822.
    void handleMessageLogin(engine::Ref* object);

    void updateSure() override;
    void updateGiveup() override;
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override;

    // The logo number last chosen (1-3).
    static int currentLogo;

    int failedChecks() const { return failedChecks_; }

private:
    void logoTick(float dt);
    void versionCheck();
    void onVersionAnswer(engine::HttpResponse& response);
    void versionFailed();
    // Stores the answer's values and goes on; when it holds no usable entry returns why.
    std::optional<std::string> takeVersionAnswer(std::string_view body);
    void goGame();
    void startConnect(float dt);
    void fastLoginCallBack();
    void sendLogin(const std::string& account, const std::string& password, bool imeiErrorWhenEmpty);
    void sendFastRegistration();
    void refreshDownload(float dt);
    void quit();
    void showAlert(engine::Node* parent, const char* text, int tag, bool withCancel = false);

    void answerFastRegistration(engine::Ref* object);
    void answerLogin(engine::Ref* object);
    void answerLobby(engine::Ref* object);
    void answerContinueLogin(engine::Ref* object);
    void answerSnapshot(engine::Ref* object);

    int failedChecks_ = 0;
    int tipTicks_ = 0;
    engine::LabelTTF* downloadLabel_ = nullptr;
    // The mode of the version prompt shown, or -1.
    int promptMode_ = -1;
};

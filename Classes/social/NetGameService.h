#pragma once

#include "engine/Layer.h"
#include "widgets/NetPublicDelegate.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// The customer-service centre: the service's contact lines, the chat with the service account
// and the feedback page. Its back returns to the lobby.
class NetGameService : public engine::Layer, public NetPublicDelegate {
public:
    static constexpr const char* kQQSetting = "serviceqq";  // the shown QQ number

    // Null when building fails.
    static NetGameService* create();
    // A new scene holding a new centre.
    static engine::Scene* scene();
    bool init() override;

    void gotoFriendService(engine::Ref* sender);
    void gotoHelpService(engine::Ref* sender);

    void onBackMenu() override;
    void choseHeadMenu(int) override {}
    void choseSubHeadMenu(int) override {}
    void keyBackClicked() override { onBackMenu(); }

private:
    NetGameService() = default;
};

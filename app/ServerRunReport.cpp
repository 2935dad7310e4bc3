/*
 * Turns the state seen in each frame into report lines by comparing it with what the previous call
 * stored. observe() reads the running scene, the shared network store and the alerts in the scene
 * tree, prints what is new and keeps the current values for the next call. Without a running scene
 * it returns early and leaves the stored values as they were.
 */
#include "ServerRunReport.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TreeDump.h"
#include "widgets/Alert.h"

namespace {

void collectAlerts(const engine::Node* node, std::set<const Alert*>& found) {
    if (const auto* alert = dynamic_cast<const Alert*>(node)) found.insert(alert);
    for (const engine::Node* child : node->getChildren()) collectAlerts(child, found);
}

}  // namespace

ServerRunReport::ServerRunReport(const std::string& logFile, std::ostream& out) : out_(out) {
    out_ << "pdk-client: a server run; the client log is " << logFile
         << " (emptied after each successful login)\n";
}

void ServerRunReport::observe() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The screen is the scene's first layer; a transition shows none of its own.
    if (!scene->getChildren().empty() && engine::nodeTypeName(scene).rfind("Transition", 0) != 0) {
        const std::string screen = engine::nodeTypeName(scene->getChildren().front());
        if (screen != screen_) out_ << "pdk-client: screen " << screen << "\n";
        screen_ = screen;
    }
    const NetDataManagement* store = NetDataManagement::shareDateMange();
    const std::string server =
        store->serverHost[0] ? std::string(store->serverHost) + ":" + std::to_string(store->serverPort) : "";
    if (!server.empty() && server != server_) out_ << "pdk-client: game server " << server << "\n";
    // Stored even when empty, so a server that is cleared and then named again is reported again.
    server_ = server;
    if (store->isLoggedIn && !loggedIn_) out_ << "pdk-client: logged in\n";
    loggedIn_ = store->isLoggedIn;

    std::set<const Alert*> shown;
    collectAlerts(scene, shown);
    // Pointers kept from the last frame may outlive their alerts, so they are only compared, never
    // followed.
    for (const Alert* alert : shown)
        if (!alerts_.contains(alert)) out_ << "pdk-client: alert \"" << Util::a2u(alert->contentText) << "\"\n";
    alerts_ = std::move(shown);
    out_ << std::flush;
}

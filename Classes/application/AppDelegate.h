#pragma once

#include "engine/Application.h"

#include <chrono>
#include <string>

// The application object: launch, background and foreground, and the shutdown order when it
// is destroyed. Main thread.
class AppDelegate : public engine::Application {
public:
    static constexpr const char* kForegroundNotification = "event_come_to_foreground";
    // How long shutdown waits for the worker threads to end.
    static constexpr std::chrono::milliseconds kWorkerWait{5000};
    static constexpr float kDesignWidth = 800;
    static constexpr float kDesignHeight = 480;

    AppDelegate() = default;
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The renderer's native initialisation with the surface size in pixels. The first call of
    // the process sets the frame size, creates the application object and runs it (launch);
    // a later call (the GL context was re-created) reloads the textures and posts
    // "event_come_to_foreground", and restarts nothing. True when this call launched.
    static bool nativeInit(int width, int height);
    // Destroys the application object that nativeInit made (the end of the process).
    static void destroyApplication();

    // The analytics application key launch starts the SDK with: the build's unless replaced.
    static std::string analyticsKey;
    // Launch opens the development start menu (HelloWorld) instead of the start scene; set by
    // the desktop driver's stand-alone run only.
    static bool developmentMenu;

    // The lobby's entries in the account and shop links and its handlers of the host's page and
    // volume reports; run at launch.
    static void installLobbyLinks();
    // The payment object's refreshes of the shop page and its openings of the recharge hub.
    static void installShopLinks();
    // Installs the screens' entries of the session links (launch does it; so do screen tests
    // that run without a launch).
    static void installSessionLinks();
};

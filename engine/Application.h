#pragma once

namespace engine {

// The application object the host creates and runs. One exists at a time; the director tells
// it when the application goes to the background and comes back.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null when none exists.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Launches: 0 when applicationDidFinishLaunching succeeds, else 1.
    int run();
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "platform/Analytics.h"
#include "platform/LocalJavaHost.h"
#include "platform/VirtualClock.h"
#include "support/ProcessState.h"
#include "support/TempDirectory.h"

class Alert;

namespace engine {
class Director;
class Node;
class Scene;
class TextFieldTTF;
}  // namespace engine

namespace testsupport {

// A client under test: the process state of a fresh process (resetProcessState), a fresh
// director (window 800 x 480), empty image caches, a temporary writable directory, the local
// Java host and the virtual worker clock installed as the process-wide ones. The engine
// services are put back on destruction. One frame advances engine time and the worker clock by the animation
// interval (workers first, then the main-loop step).
class ClientHarness {
public:
    struct Options {
        float frameWidth = 800;
        float frameHeight = 480;
        // Empty: the build's resource roots.
        std::string resourceRoot;
        // Drop: empty image caches on construction and destruction.
        ImageCaches imageCaches = ImageCaches::Drop;
    };

    ClientHarness();
    explicit ClientHarness(const Options& options);
    ~ClientHarness();
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;

    const std::filesystem::path& writableDir() const { return writableDir_; }
    platform::LocalJavaHost& host() { return *host_; }
    platform::VirtualClock& clock() { return *clock_; }
    engine::Director& director();

    // Runs the scene as the first scene (it is on stage after one frame, which this runs).
    void runScene(engine::Scene* scene);
    void advanceFrames(int frames = 1);
    // Whole frames until at least `seconds` of engine time have passed.
    void advanceSeconds(double seconds);

    // The running scene (the incoming one during a transition).
    static engine::Scene* currentScene();
    // From the running scene down through the children with these tags; null when one is missing.
    engine::Node* findByTagPath(std::initializer_list<int> tags) const;
    // The first node, depth first from the running scene, whose own description contains `text`
    // (a label's text, UTF-8).
    engine::Node* findByText(const std::string& text) const;
    std::string dump() const;

    // A tap at the centre of the node's content, through the touch dispatcher. False for null.
    bool tap(const engine::Node* node);
    // A tap at a point in design coordinates, through the touch dispatcher.
    static void tapAt(engine::Vec2 point);
    void pressBack();
    // Types into the field as the player would, through the input-method stand-in: the keyboard
    // opens on the field, the text is inserted, and the keyboard closes unless `keepOpen`.
    static void type(engine::TextFieldTTF* field, const std::string& text, bool keepOpen = false);

    // The alerts among the direct children of `parent` (null: none), oldest first.
    static std::vector<Alert*> alertsOn(const engine::Node* parent);
    // The newest of them; null when there is none.
    static Alert* newestAlertOn(const engine::Node* parent);

    std::vector<platform::Analytics::Record> analytics() const { return platform::Analytics::records(); }

private:
    TempDirectory temporary_;
    std::filesystem::path writableDir_;
    std::shared_ptr<platform::LocalJavaHost> host_;
    std::shared_ptr<platform::VirtualClock> clock_;
    platform::WorkerClock::TimePoint clockStart_;
    double engineSeconds_ = 0;
    ImageCaches imageCaches_;
};

}  // namespace testsupport

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class ActionManager;
class KeypadDispatcher;
class MainThreadQueue;
class Scene;
class Scheduler;
class TouchDispatcher;

// The director: window and design resolution, engine time, scenes and the main loop.
//
// Window: the frame size is the device window in pixels (default 800 x 480). The design
// resolution (default 800 x 480) is fitted with the no-border policy: the scale is the larger
// of frame / design on each axis, so the design fills the frame and one axis may be cropped.
// getWinSize() is the design size; getVisibleSize() is the part of it that is on screen
// (frame / scale) and getVisibleOrigin() its lower-left corner in design points.
//
// One main-loop step (mainLoopStep), in this order:
//   1. engine time advances by the animation interval (default 1/30 s);
//   2. the scheduler runs: actions, then per-frame updates, then interval timers;
//   3. main-thread hand-over steps that are due run;
//   4. frame services run, in order of registration;
//   5. a pending scene change takes effect;
//   6. the autorelease pool drains.
//
// Scenes: runWithScene with no scene running or pending starts the scene at once (onEnter,
// onEnterTransitionDidFinish); otherwise it is pushScene. replaceScene, pushScene and popScene
// take effect in step 5 of the next main-loop step (several requests in one frame: the last one
// wins); until then getRunningScene() is the previous scene. Without a transition the outgoing scene gets
// onExitTransitionDidStart then onExit (and cleanup unless it stays on the stack of a push),
// then the incoming one onEnter then onEnterTransitionDidFinish.
// With a transition (a TransitionScene wrapping the incoming scene):
//   - at the switch the transition becomes the running scene; the outgoing scene gets
//     onExitTransitionDidStart, the incoming scene onEnter;
//   - after the transition's duration, at the next scene change: the outgoing scene gets
//     onExit (and cleanup), the incoming scene onEnterTransitionDidFinish, and the incoming
//     scene becomes the running scene.
// Throughout the transition getRunningScene() returns the transition scene.
//
// end() ends the main loop: isEnded() turns true at once; the next step takes the running
// scene off the stage (onExit, cleanup) and drops the scenes, and later steps do nothing.
//
// Background: applicationDidEnterBackground/applicationWillEnterForeground set a flag any
// thread may read, wake workers waiting for the foreground and tell the Application.
//
// Main thread only, except where a function says "any thread".
class Director {
public:
    // Any thread (once created on the main thread).
    static Director* getInstance();
    // Null when no director exists (destructors use this; they must not create one).
    static Director* instanceIfExists();
    // Tears everything down: the running scene leaves the stage, scenes, timers, actions, touch
    // and key receivers, waiting hand-over steps, frame services and observers of the
    // notification centre are dropped and the pool drained. The next getInstance() is new.
    static void reset();

    // --- window
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height);
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design point.
    float getViewScale() const;
    // View (frame pixels, origin top left) to GL (design points, origin bottom left), and back.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;

    // --- time
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // Engine seconds since the director was made. Any thread.
    double getTotalTime() const { return totalTime_.load(); }
    std::uint64_t getTotalFrames() const { return totalFrames_; }

    // --- scenes
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // The scene under the top one comes back; popping the last scene ends the main loop.
    void popScene();
    Scene* getRunningScene() const { return runningScene_; }
    std::size_t getSceneCount() const { return sceneStack_.size(); }

    void end();
    bool isEnded() const { return ended_.load(); }

    // --- background. isInBackground and waitUntilForeground: any thread.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    bool isInBackground() const { return background_.load(); }
    // True as soon as (or once) the application is in the foreground; false on timeout.
    bool waitUntilForeground(std::chrono::milliseconds timeout);

    // --- main loop
    void mainLoopStep();
    struct LoopLimits {
        bool realTime = true;                     // sleep to keep the animation interval
        std::optional<std::uint64_t> maxFrames = {};  // stop after this many steps
        std::optional<double> maxSeconds = {};        // stop after this much engine time
    };
    // Runs steps until end() or a limit; returns the number of steps run.
    std::uint64_t runMainLoop(const LoopLimits& limits);

    // Any thread: runs `step` on the main thread 0.1 s (engine time) later, with `target`
    // retained until then.
    void postToMainThread(Ref* target, std::function<void()> step);

    // A function run in every main-loop step (step 4); adding a name again replaces it.
    void addFrameService(const std::string& name, std::function<void()> service);
    void removeFrameService(const std::string& name);

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }
    MainThreadQueue* getMainThreadQueue() const { return mainThreadQueue_.get(); }

private:
    Director();
    ~Director();
    void applySceneChange();
    void purge();
    void setBackground(bool background);

    struct FrameService {
        std::string name;
        std::function<void()> service;
        bool removed = false;
    };

    Size frameSize_{800, 480};
    Size designSize_{800, 480};
    double animationInterval_ = 1.0 / 30;
    std::atomic<double> totalTime_{0};
    std::uint64_t totalFrames_ = 0;

    std::vector<Scene*> sceneStack_;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool sendCleanupToScene_ = false;
    std::atomic<bool> ended_{false};
    bool purged_ = false;

    std::atomic<bool> background_{false};
    std::mutex backgroundMutex_;
    std::condition_variable foreground_;

    std::vector<std::shared_ptr<FrameService>> frameServices_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    std::unique_ptr<MainThreadQueue> mainThreadQueue_;
};

}  // namespace engine

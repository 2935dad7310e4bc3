/*
 * Drives the engine frame by frame and manages which scene is on stage. Scene requests update the
 * stack and record a retained nextScene_ with a cleanup flag; applySceneChange, normally near the
 * end of mainLoopStep, moves that reference to runningScene_ and sends the enter and exit calls.
 * The stack, nextScene_ and runningScene_ hold separate references, so a scene popped from the
 * stack lives until it has left the stage. Engine time advances by a fixed interval per step,
 * whatever the wall clock says.
 */
#include "engine/Director.h"

#include <algorithm>
#include <thread>

#include "engine/ActionManager.h"
#include "engine/Application.h"
#include "engine/KeypadDispatcher.h"
#include "engine/MainThreadQueue.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"

namespace engine {

namespace {

std::atomic<Director*> instance{nullptr};
std::mutex creationMutex;

}  // namespace

Director* Director::getInstance() {
    Director* director = instance.load(std::memory_order_acquire);
    if (director) return director;
    std::lock_guard lock(creationMutex);
    // Checked again under the lock, as another thread may have created the director since the
    // first load. That load's acquire pairs with the release store, so a caller that skips the
    // lock sees a fully built object.
    director = instance.load(std::memory_order_acquire);
    if (!director) {
        director = new Director();
        instance.store(director, std::memory_order_release);
    }
    return director;
}

Director* Director::instanceIfExists() { return instance.load(std::memory_order_acquire); }

void Director::reset() {
    Director* director = instanceIfExists();
    if (director) director->purge();
    NotificationCenter::reset();
    // Objects freed by the drain may free others into the pool; drain until it stays empty.
    for (AutoreleasePool& pool = AutoreleasePool::getInstance(); pool.size() > 0;) {
        pool.drain();
        if (director) director->purge();
    }
    if (!director) return;
    std::lock_guard lock(creationMutex);
    // Unpublished before the delete, so destructors that ask instanceIfExists, which takes no
    // lock, get null instead of a director being torn down.
    instance.store(nullptr, std::memory_order_release);
    delete director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      mainThreadQueue_(std::make_unique<MainThreadQueue>()) {}

Director::~Director() = default;

void Director::purge() {
    Scene* running = runningScene_;
    // Cleared first, so the callbacks below see no running scene. The local pointer keeps the
    // reference, released last because a transition's incoming scene is reached through it.
    runningScene_ = nullptr;
    if (running) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
        // The incoming scene entered when the transition began, so it has to leave here too.
        if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
            Scene* in = transition->getInScene();
            in->onExitTransitionDidStart();
            in->onExit();
            in->cleanup();
        }
    }
    std::vector<Scene*> scenes;
    scenes.swap(sceneStack_);
    // The pending reference joins the same list. A freshly pushed scene is then listed twice, once
    // for the stack and once for nextScene_, matching the two references released below.
    if (nextScene_) scenes.push_back(std::exchange(nextScene_, nullptr));
    for (Scene* scene : scenes) scene->cleanup();
    for (Scene* scene : scenes) scene->release();
    if (running) running->release();

    frameServices_.clear();
    mainThreadQueue_->clear();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    touchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
}

// --- window

void Director::setFrameSize(float width, float height) { frameSize_ = Size(width, height); }

void Director::setDesignResolutionSize(float width, float height) { designSize_ = Size(width, height); }

float Director::getViewScale() const {
    if (designSize_.width <= 0 || designSize_.height <= 0) return 1;
    // A 1600 x 1200 frame with an 800 x 480 design gives max(2, 2.5) = 2.5.
    return std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Size Director::getVisibleSize() const {
    float scale = getViewScale();
    // At scale 2.5 a 1600 x 1200 frame shows 640 x 480 of an 800 x 480 design, with the origin at
    // (80, 0). The min keeps float rounding from reporting more than the design.
    return Size(std::min(designSize_.width, frameSize_.width / scale),
                std::min(designSize_.height, frameSize_.height / scale));
}

Vec2 Director::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    float scale = getViewScale();
    // Negative on the cropped axis: (1600 - 800 * 2.5) / 2 = -200, the part of the scaled design
    // left of the window. The top-left pixel (0, 0) then becomes (200 / 2.5, 1200 / 2.5) = (80,
    // 480).
    float viewportX = (frameSize_.width - designSize_.width * scale) / 2;
    float viewportY = (frameSize_.height - designSize_.height * scale) / 2;
    return Vec2((viewPoint.x - viewportX) / scale, (frameSize_.height - viewPoint.y - viewportY) / scale);
}

Vec2 Director::convertToUI(Vec2 glPoint) const {
    float scale = getViewScale();
    float viewportX = (frameSize_.width - designSize_.width * scale) / 2;
    float viewportY = (frameSize_.height - designSize_.height * scale) / 2;
    return Vec2(glPoint.x * scale + viewportX, frameSize_.height - (glPoint.y * scale + viewportY));
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) animationInterval_ = seconds;
}

// --- scenes

namespace {

void replaceRetained(Scene*& slot, Scene* scene) {
    // Retained first, since slot may hold this very scene and its last reference.
    scene->retain();
    if (slot) slot->release();
    slot = scene;
}

}  // namespace

void Director::runWithScene(Scene* scene) {
    // Judged before pushScene, which fills both the stack and nextScene_.
    const bool first = !runningScene_ && !nextScene_ && sceneStack_.empty();
    pushScene(scene);
    if (first && scene && !ended_) applySceneChange();
}

void Director::pushScene(Scene* scene) {
    if (!scene || ended_) return;
    // The scene below stays on the stack and may return, so it must not get cleanup.
    sendCleanupToScene_ = false;
    scene->retain();
    sceneStack_.push_back(scene);
    replaceRetained(nextScene_, scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene || ended_) return;
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    sendCleanupToScene_ = true;
    replaceRetained(sceneStack_.back(), scene);
    replaceRetained(nextScene_, scene);
}

void Director::popScene() {
    if (sceneStack_.empty() || ended_) return;
    sceneStack_.back()->release();
    sceneStack_.pop_back();
    if (sceneStack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    replaceRetained(nextScene_, sceneStack_.back());
}

void Director::end() { ended_ = true; }

void Director::applySceneChange() {
    if (auto* transition = dynamic_cast<TransitionScene*>(runningScene_)) {
        if (!transition->isFinished()) return;  // a request waits until the transition is over
        Scene* in = transition->getInScene();
        transition->onExitTransitionDidStart();
        transition->onExit();
        transition->cleanup();
        for (Scene*& scene : sceneStack_) {
            if (scene == transition) {
                // The stack entry passes from the wrapper to the real scene, which is retained
                // before the transition is released because the transition may hold the last other
                // reference to it.
                in->retain();
                scene = in;
                transition->release();
            }
        }
        in->retain();
        runningScene_ = in;
        transition->release();
    }
    if (!nextScene_) return;

    Scene* next = std::exchange(nextScene_, nullptr);
    Scene* previous = runningScene_;
    auto* transition = dynamic_cast<TransitionScene*>(next);
    // With a transition, the outgoing scene and the cleanup flag go to its start instead of these
    // calls being sent here.
    if (previous && !transition) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        if (sendCleanupToScene_) previous->cleanup();
    }
    runningScene_ = next;
    if (transition) transition->start(previous, sendCleanupToScene_);
    next->onEnter();
    next->onEnterTransitionDidFinish();
    // Drops the reference runningScene_ held. The one for next came over from nextScene_, so it
    // needs no retain.
    if (previous) previous->release();
}

// --- background

void Director::setBackground(bool background) {
    {
        // Changed under the mutex although it is atomic: otherwise the notify could fall between a
        // waiter's check and its sleep and be lost.
        std::lock_guard lock(backgroundMutex_);
        background_ = background;
    }
    foreground_.notify_all();
    if (Application* application = Application::getInstance()) {
        if (background)
            application->applicationDidEnterBackground();
        else
            application->applicationWillEnterForeground();
    }
}

void Director::applicationDidEnterBackground() { setBackground(true); }

void Director::applicationWillEnterForeground() { setBackground(false); }

bool Director::waitUntilForeground(std::chrono::milliseconds timeout) {
    std::unique_lock lock(backgroundMutex_);
    return foreground_.wait_for(lock, timeout, [this] { return !background_.load(); });
}

// --- main loop

void Director::mainLoopStep() {
    if (ended_) {
        if (!purged_) {
            purged_ = true;
            purge();
            AutoreleasePool::getInstance().drain();
        }
        return;
    }
    const auto dt = static_cast<float>(animationInterval_);
    totalTime_.store(totalTime_.load() + animationInterval_);
    ++totalFrames_;

    actionManager_->update(dt);
    scheduler_->update(dt);
    mainThreadQueue_->runDue(totalTime_.load());

    // Services may add or remove services as they run. The copy keeps the loop and its entries
    // valid; additions start in the next step, and the removed flag skips one dropped earlier in
    // this pass.
    const std::vector<std::shared_ptr<FrameService>> services = frameServices_;
    for (const auto& service : services)
        if (!service->removed) service->service();

    applySceneChange();
    AutoreleasePool::getInstance().drain();
}

std::uint64_t Director::runMainLoop(const LoopLimits& limits) {
    const double startTime = getTotalTime();
    std::uint64_t frames = 0;
    auto nextFrame = std::chrono::steady_clock::now();
    while (!isEnded()) {
        if (limits.maxFrames && frames >= *limits.maxFrames) break;
        // The small allowance absorbs rounding in the summed intervals: thirty steps of 1/30 s may
        // total just under 1, and a one-second limit would then run a 31st.
        if (limits.maxSeconds && getTotalTime() - startTime + 1e-9 >= *limits.maxSeconds) break;
        if (limits.realTime) {
            // Counts from the previous deadline, not from now, so a late frame is made up by
            // shorter sleeps instead of delaying the later ones.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(animationInterval_));
            std::this_thread::sleep_until(nextFrame);
        }
        mainLoopStep();
        ++frames;
    }
    return frames;
}

void Director::postToMainThread(Ref* target, std::function<void()> step) {
    mainThreadQueue_->post(target, std::move(step), getTotalTime());
}

void Director::addFrameService(const std::string& name, std::function<void()> service) {
    for (auto& entry : frameServices_) {
        if (entry->name == name) {
            // The entry keeps its place in the running order.
            entry->service = std::move(service);
            return;
        }
    }
    frameServices_.push_back(std::make_shared<FrameService>(FrameService{name, std::move(service)}));
}

void Director::removeFrameService(const std::string& name) {
    auto it = std::find_if(frameServices_.begin(), frameServices_.end(), [&](const auto& s) { return s->name == name; });
    if (it == frameServices_.end()) return;
    (*it)->removed = true;
    frameServices_.erase(it);
}

}  // namespace engine

/*
 * Gives a test a whole client in one process: it clears the process-wide engine services, installs
 * a local Java host and a virtual clock, and takes them down again at the end. Tests run a scene
 * and step it frame by frame; each step moves the worker clock and then the engine. The lookups
 * read the running scene, and taps, keys and text go in through the engine's own dispatchers.
 * Since the services are process-wide, two harnesses must not be alive at once.
 */
#include "support/ClientHarness.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "widgets/Alert.h"
#include "core/JavaCallbacks.h"
#include "engine/AudioEngine.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/InputMethod.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextFieldTTF.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "engine/TreeDump.h"
#include "net/SessionWorkers.h"
#include "platform/WorkerClock.h"
#include "support/NodeSearch.h"
#include "support/ProcessState.h"

namespace testsupport {

namespace {

// Runs among the member initialisers, so a failure throws before any process-wide state is
// touched.
const std::string& madeDirectory(const TempDirectory& directory) {
    if (directory.location().empty()) throw std::runtime_error("ClientHarness: cannot make a temporary directory");
    return directory.location();
}

// The session workers end first, and none starts until the engine is gone: they post to the
// director, and a scene's exit may send.
void resetEngineServices(ImageCaches caches) {
    stopSessionWorkers();
    engine::Director::reset();
    if (caches == ImageCaches::Drop) {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
    }
    engine::SettingsStore::resetInstance();
    engine::CredentialStore::resetInstance();
    engine::AudioEngine::resetInstance();
    engine::FileUtils::resetInstance();
    SessionWorkers::reopen();
}

}  // namespace

ClientHarness::ClientHarness() : ClientHarness(Options{}) {}

// clockStart_ reads clock_, so clock_ must stay declared before it; the same holds for temporary_
// and writableDir_.
ClientHarness::ClientHarness(const Options& options)
    : writableDir_(madeDirectory(temporary_)),
      host_(std::make_shared<platform::LocalJavaHost>()),
      clock_(std::make_shared<platform::VirtualClock>()),
      clockStart_(clock_->now()),
      imageCaches_(options.imageCaches) {
    resetProcessState(imageCaches_);
    resetEngineServices(imageCaches_);
    // Has to follow the reset, which throws away the FileUtils instance that holds the path.
    engine::FileUtils::getInstance()->setWritablePath(writableDir_.string());
    if (!options.resourceRoot.empty()) engine::FileUtils::getInstance()->setResourceRoot(options.resourceRoot);
    platform::JavaHost::setCurrent(host_);
    platform::WorkerClock::setCurrent(clock_);
    platform::Analytics::reset();
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(options.frameWidth, options.frameHeight);
    director->setDesignResolutionSize(800, 480);
}

ClientHarness::~ClientHarness() {
    // The engine goes down while the host and the clock are still installed, and before the
    // members, among them the temporary directory, are destroyed.
    resetEngineServices(imageCaches_);
    JavaCallbacks::clearHandlers();
    platform::Analytics::reset();
    platform::JavaHost::setCurrent(nullptr);
    platform::WorkerClock::setCurrent(nullptr);
}

engine::Director& ClientHarness::director() { return *engine::Director::getInstance(); }

void ClientHarness::runScene(engine::Scene* scene) {
    director().runWithScene(scene);
    advanceFrames(1);
}

void ClientHarness::advanceFrames(int frames) {
    engine::Director& d = director();
    for (int i = 0; i < frames; ++i) {
        // The worker clock follows the summed engine time, so rounding does not drift.
        engineSeconds_ += d.getAnimationInterval();
        // The target is rounded from the full sum, not from each frame's share, so the error stays
        // within half a clock unit however many frames run.
        const auto target = clockStart_ + std::chrono::round<platform::WorkerClock::Duration>(
                                              std::chrono::duration<double>(engineSeconds_));
        clock_->advance(target - clock_->now());
        d.mainLoopStep();
    }
}

void ClientHarness::advanceSeconds(double seconds) {
    // The small subtraction absorbs floating-point noise: at 1/60 s a frame, 3.2 s is 192 frames,
    // and a quotient of 192.00000000001 must not become 193.
    advanceFrames(static_cast<int>(std::ceil(seconds / director().getAnimationInterval() - 1e-9)));
}

engine::Scene* ClientHarness::currentScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // During a transition the running scene is the transition itself, so its incoming scene is
    // returned; the lookups below start at the transition instead.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) scene = transition->getInScene();
    return scene;
}

engine::Node* ClientHarness::findByTagPath(std::initializer_list<int> tags) const {
    return atTagPath(engine::Director::getInstance()->getRunningScene(), std::vector<int>(tags));
}

engine::Node* ClientHarness::findByText(const std::string& text) const {
    return containingText(engine::Director::getInstance()->getRunningScene(), text);
}

std::string ClientHarness::dump() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? engine::dumpTree(scene) : std::string();
}

bool ClientHarness::tap(const engine::Node* node) {
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    // Half the content size in the node's own coordinates, so a 100 x 40 node is tapped at (50,
    // 20) from its corner, wherever its parents place it.
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tapAt(centre);
    return true;
}

void ClientHarness::tapAt(engine::Vec2 point) { engine::Director::getInstance()->getTouchDispatcher()->simulateTap(point); }

void ClientHarness::pressBack() { director().getKeypadDispatcher()->dispatchBackClicked(); }

void ClientHarness::type(engine::TextFieldTTF* field, const std::string& text, bool keepOpen) {
    engine::InputMethod& keyboard = engine::InputMethod::getInstance();
    // The field must be attached before the text is inserted, or the keyboard would have no field
    // to pass it to.
    field->attachWithIME();
    keyboard.insertText(text);
    if (!keepOpen) keyboard.close();
}

std::vector<Alert*> ClientHarness::alertsOn(const engine::Node* parent) { return childrenOfType<Alert>(parent); }

Alert* ClientHarness::newestAlertOn(const engine::Node* parent) {
    const std::vector<Alert*> found = alertsOn(parent);
    return found.empty() ? nullptr : found.back();
}

}  // namespace testsupport

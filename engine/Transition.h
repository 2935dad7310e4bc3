#pragma once

#include "engine/Scene.h"

namespace engine {

// A scene that carries the director from the running scene to `inScene` over `duration`
// seconds; the Director describes the order of the hooks. It retains the incoming scene, and
// the outgoing one while it runs.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* inScene);
    bool initWithDuration(float duration, Scene* inScene);
    ~TransitionScene() override;

    Scene* getInScene() const { return inScene_; }
    // The scene being left; null before the transition starts and after it ends.
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    // The duration has passed; the director completes the switch at its next scene change.
    bool isFinished() const { return finished_; }

    // Called by the director as the transition becomes the running scene; `cleanupOutScene`
    // says whether the outgoing scene is cleaned up when it leaves (not when it stays pushed).
    void start(Scene* outScene, bool cleanupOutScene);

    // The outgoing scene starts leaving, the incoming one enters.
    void onEnter() override;
    // The outgoing scene leaves, the incoming one's entering transition is over.
    void onExit() override;

protected:
    TransitionScene() = default;
    // Progress 0..1 of the effect, each frame; nothing by default.
    virtual void progress(float t);

private:
    void tick(float dt);

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    bool cleanupOutScene_ = true;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
};

// Fades out to a colour, then in.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* inScene, Color3B color = Color3B::BLACK);
    Color3B getFadeColor() const { return color_; }

private:
    Color3B color_;
};

// The outgoing scene fades out over the incoming one.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* inScene);
};

// The incoming scene slides in from the left edge of the window to its place.
class TransitionMoveInL : public TransitionScene {
public:
    static TransitionMoveInL* create(float duration, Scene* inScene);

protected:
    void progress(float t) override;
    // Where the incoming scene starts, in x.
    virtual float startX() const;
};

// The incoming scene slides in from the right edge.
class TransitionMoveInR : public TransitionMoveInL {
public:
    static TransitionMoveInR* create(float duration, Scene* inScene);

protected:
    float startX() const override;
};

// Turns the outgoing scene away about the vertical axis, then the incoming one in.
class TransitionFlipX : public TransitionScene {
public:
    static TransitionFlipX* create(float duration, Scene* inScene);
};

// Tiles of the outgoing scene fade out toward the top right.
class TransitionFadeTR : public TransitionScene {
public:
    static TransitionFadeTR* create(float duration, Scene* inScene);
};

}  // namespace engine

#pragma once

#include "engine/Scene.h"

namespace engine {

// A scene that carries the director from the running scene to `inScene` over `duration`
// seconds (the order of hooks is described with the Director). The incoming scene is retained
// by the transition.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* inScene);
    bool initWithDuration(float duration, Scene* inScene);
    ~TransitionScene() override;

    Scene* getInScene() const { return inScene_; }
    // The scene being left; null before the transition starts.
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The director calls this when the transition becomes the running scene.
    void start(Scene* outScene);

protected:
    // Progress 0..1 of the visual effect; nothing by default.
    virtual void progress(float t);

private:
    void tick(float dt);
    void finish();

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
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

protected:
    void progress(float t) override;
};

// The incoming scene moves in from the left (MoveInL) or from the right (MoveInR).
class TransitionMoveInL : public TransitionScene {
public:
    static TransitionMoveInL* create(float duration, Scene* inScene);

protected:
    void progress(float t) override;
    virtual float startX() const;
};

class TransitionMoveInR : public TransitionMoveInL {
public:
    static TransitionMoveInR* create(float duration, Scene* inScene);

protected:
    float startX() const override;
};

// Flips horizontally: the outgoing scene turns away in the first half, the incoming one in
// during the second.
class TransitionFlipX : public TransitionScene {
public:
    enum class Orientation { LeftOver, RightOver };
    static TransitionFlipX* create(float duration, Scene* inScene, Orientation orientation = Orientation::RightOver);
    Orientation getOrientation() const { return orientation_; }

protected:
    void progress(float t) override;

private:
    Orientation orientation_ = Orientation::RightOver;
};

// Tiles of the outgoing scene fade out toward the top right.
class TransitionFadeTR : public TransitionScene {
public:
    static TransitionFadeTR* create(float duration, Scene* inScene);
};

}  // namespace engine

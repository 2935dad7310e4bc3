#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it with its target
// (startWithTarget), advances it each frame (step) until isDone(), then calls stop().
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Ends the action; the target is forgotten. Also called when it is stopped early.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by `dt` seconds.
    virtual void step(float dt);
    // Applies progress `t` (0 at the start, 1 at the end).
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

private:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    FiniteTimeAction() = default;

private:
    float duration_ = 0;
};

}  // namespace engine

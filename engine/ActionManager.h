#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, one frame at a time. A target with actions is retained until
// its last action is done or removed; actions are retained while they run. Targets are served
// in the order they got their first action, a target's actions in the order they were added.
// A paused target's actions wait. Actions may be added or removed during update(dt) (by the
// actions themselves too): added ones first step in the next frame.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action with the target at once.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;
        bool paused = false;
    };
    Entry* find(const Node* target) const;
    void detach(Entry& entry, std::size_t index);
    void dropEmptyEntries();

    std::vector<Entry*> entries_;
    bool updating_ = false;
};

}  // namespace engine

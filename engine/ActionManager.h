#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, one frame at a time. A target with actions is retained until
// its last action is done or removed; actions are retained while they run. Targets are served
// in the order they got their first action, a target's actions in the order they were added.
// A paused target's actions wait. Actions may be added or removed during update(dt) (by the
// actions themselves too): added ones first step in the next frame. A frame costs in
// proportion to the targets that are not paused.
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
        bool paused;
        std::uint64_t order;  // when the target got its first action
    };
    Entry* find(const Node* target) const;
    void setPaused(Entry& entry, bool paused);
    void detach(Entry& entry, std::size_t index);
    void dropEmptyEntries();

    std::unordered_map<const Node*, Entry*> entries_;
    std::vector<Entry*> running_;  // the entries not paused, by order
    std::vector<Node*> emptied_;   // targets whose entry may have no action left
    std::uint64_t nextOrder_ = 0;
    bool updating_ = false;
};

}  // namespace engine

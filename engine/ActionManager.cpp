#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (Entry* entry : entries_)
        if (entry->target == target) return entry;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->getTarget()) {
        ENGINE_ASSERT(action->getTarget() == nullptr, "runAction: the action is running already");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        target->retain();
        entry = new Entry{target, {}, paused};
        entries_.push_back(entry);
    }
    entry->paused = paused;
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    if (action->getTarget()) action->stop();
    action->release();
    if (!updating_) dropEmptyEntries();
}

void ActionManager::dropEmptyEntries() {
    std::vector<Node*> released;
    auto end = std::remove_if(entries_.begin(), entries_.end(), [&](Entry* entry) {
        if (!entry->actions.empty()) return false;
        released.push_back(entry->target);
        delete entry;
        return true;
    });
    entries_.erase(end, entries_.end());
    for (Node* target : released) target->release();
}

void ActionManager::removeAction(Action* action) {
    for (Entry* entry : entries_) {
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            detach(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    auto it = std::find_if(entry->actions.begin(), entry->actions.end(), [&](Action* a) { return a->getTag() == tag; });
    if (it != entry->actions.end()) detach(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    RefPtr<Node> hold(target);
    bool wasUpdating = updating_;
    updating_ = true;  // keep the entry until every action is detached
    while (!entry->actions.empty()) detach(*entry, entry->actions.size() - 1);
    updating_ = wasUpdating;
    if (!updating_) dropEmptyEntries();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (Entry* entry : entries_) targets.push_back(entry->target);
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions)
        if (action->getTag() == tag) return action;
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    const std::size_t entryCount = entries_.size();
    for (std::size_t i = 0; i < entryCount; ++i) {
        Entry* entry = entries_[i];
        if (entry->paused || entry->actions.empty()) continue;
        RefPtr<Node> holdTarget(entry->target);
        const std::vector<RefPtr<Action>> actions(entry->actions.begin(), entry->actions.end());
        for (const RefPtr<Action>& action : actions) {
            auto running = [&] {
                return std::find(entry->actions.begin(), entry->actions.end(), action.get()) != entry->actions.end();
            };
            if (entry->paused || !running()) continue;
            action->step(dt);
            if (!running() || !action->isDone()) continue;
            auto it = std::find(entry->actions.begin(), entry->actions.end(), action.get());
            detach(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
        }
    }
    updating_ = false;
    dropEmptyEntries();
}

}  // namespace engine

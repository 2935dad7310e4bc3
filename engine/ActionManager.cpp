/*
 * Keeps one entry per target node with the list of its actions, and steps the actions of unpaused
 * entries each frame. Adding an action creates or reuses the entry and starts the action; removing
 * or finishing one goes through detach, which stops and releases it and notes a target left
 * without actions. dropEmptyEntries deletes such entries, at once outside an update but only at
 * its end during one, so that the entry pointers the update loop holds stay valid.
 */
#include "engine/ActionManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? nullptr : it->second;
}

// An entry is in running_ exactly while its paused flag is false, so the early return prevents a
// second insertion and the erase finds its element.
void ActionManager::setPaused(Entry& entry, bool paused) {
    if (entry.paused == paused) return;
    entry.paused = paused;
    if (paused) {
        running_.erase(std::find(running_.begin(), running_.end(), &entry));
        return;
    }
    // Keeps running_ sorted by order: an entry of order 2 resumed among orders 0 and 3 goes
    // between them and gets its old turn back.
    running_.insert(std::upper_bound(running_.begin(), running_.end(), entry.order,
                                     [](std::uint64_t order, const Entry* e) { return order < e->order; }),
                    &entry);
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
        // The entry starts as paused because it is not in running_ yet; setPaused below inserts it
        // unless `paused` is true. For an existing entry that call pauses or resumes the actions
        // already there too.
        entry = new Entry{target, {}, true, nextOrder_++};
        entries_.emplace(target, entry);
    }
    setPaused(*entry, paused);
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    // Only a candidate for dropping: stop() may lead to a new action on this target, so
    // dropEmptyEntries checks the list again.
    if (entry.actions.empty()) emptied_.push_back(entry.target);
    if (action->getTarget()) action->stop();
    action->release();
    if (!updating_) dropEmptyEntries();
}

void ActionManager::dropEmptyEntries() {
    std::vector<Node*> released;
    std::vector<Node*> candidates;
    candidates.swap(emptied_);
    for (Node* target : candidates) {
        auto it = entries_.find(target);
        if (it == entries_.end() || !it->second->actions.empty()) continue;
        Entry* entry = it->second;
        setPaused(*entry, true);
        entries_.erase(it);
        released.push_back(target);
        delete entry;
    }
    // Released after the loop, when the entries are gone and the maps consistent, because the last
    // release destroys the node.
    for (Node* target : released) target->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto detachFrom = [&](Entry* entry) {
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it == entry->actions.end()) return false;
        detach(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
        return true;
    };
    if (Entry* entry = find(action->getTarget())) {
        detachFrom(entry);
        return;
    }
    // Returns right after a detach, since that may erase from the map being walked.
    for (const auto& [target, entry] : entries_)  // a stopped action still listed
        if (detachFrom(entry)) return;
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
    // Dropping the entry gives up the manager's reference to the target; this one keeps the node
    // alive until the method returns.
    RefPtr<Node> hold(target);
    bool wasUpdating = updating_;
    updating_ = true;  // keep the entry until every action is detached
    while (!entry->actions.empty()) detach(*entry, entry->actions.size() - 1);
    // Put back rather than cleared: when called from within update(dt) it stays true, and the
    // entry is left for the end of that update.
    updating_ = wasUpdating;
    if (!updating_) dropEmptyEntries();
}

void ActionManager::removeAllActions() {
    std::vector<const Entry*> entries;
    for (const auto& [target, entry] : entries_) entries.push_back(entry);
    // The map has no defined order, so sorting makes targets lose their actions in the order they
    // got their first one.
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    std::vector<Node*> targets;
    for (const Entry* entry : entries) targets.push_back(entry->target);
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
    if (Entry* entry = find(target)) setPaused(*entry, true);
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) setPaused(*entry, false);
}

void ActionManager::update(float dt) {
    updating_ = true;
    const std::vector<Entry*> entries = running_;
    for (Entry* entry : entries) {
        if (entry->paused || entry->actions.empty()) continue;
        RefPtr<Node> holdTarget(entry->target);
        // A step may remove actions, even the one being stepped. The references in this copy keep
        // them alive, while running() asks the live list whether they still count.
        const std::vector<RefPtr<Action>> actions(entry->actions.begin(), entry->actions.end());
        for (const RefPtr<Action>& action : actions) {
            auto running = [&] {
                return std::find(entry->actions.begin(), entry->actions.end(), action.get()) != entry->actions.end();
            };
            if (entry->paused || !running()) continue;
            action->step(dt);
            if (!running() || !action->isDone()) continue;
            // Searched again because the step may have shifted the positions.
            auto it = std::find(entry->actions.begin(), entry->actions.end(), action.get());
            detach(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
        }
    }
    updating_ = false;
    dropEmptyEntries();
}

}  // namespace engine

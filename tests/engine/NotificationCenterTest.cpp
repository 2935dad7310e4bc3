/*
 * Checks who hears a posted notification, in what order, and what happens when observers change
 * during a post. Observers register a target, a callback and a message name with one shared
 * center, and postNotification calls the matching ones before it returns. Each call adds a line to
 * the fixture's log, so comparing the log checks both the order and the number of calls.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/NotificationCenter.h"
#include "engine/String.h"

namespace {

using enginetest::EngineTest;
using engine::NotificationCenter;
using engine::Ref;
using Log = std::vector<std::string>;

class Screen {
public:
    Screen(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
    void onMessage(Ref* object) {
        // The cast is unchecked, so a post that reaches this method must carry an engine::String
        // or nothing; a null object is logged as "-".
        log_->push_back(name_ + ":" + (object ? static_cast<engine::String*>(object)->getString() : "-"));
    }

private:
    Log* log_;
    std::string name_;
};

class NotificationCenterTest : public EngineTest {
protected:
    NotificationCenter* center() { return NotificationCenter::getInstance(); }
};

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderWithTheObject) {
    Screen a(&log, "a"), b(&log, "b"), other(&log, "other");
    // b registers first, so it is called first, although a is declared before it.
    center()->addObserver(&b, &Screen::onMessage, "msg");
    center()->addObserver(&a, &Screen::onMessage, "msg");
    center()->addObserver(&a, &Screen::onMessage, "msg");  // once only
    center()->addObserver(&other, &Screen::onMessage, "elsewhere");
    center()->postNotification("msg", engine::String::create("501"));
    center()->postNotification("msg");
    EXPECT_EQ(log, (Log{"b:501", "a:501", "b:-", "a:-"}));
    // The count of 1 confirms that the repeated registration was not stored.
    EXPECT_EQ(center()->removeAllObservers(&a), 1);
}

TEST_F(NotificationCenterTest, ObserverWithAnObjectHearsOnlyThatObject) {
    Screen a(&log, "a");
    // Held for the whole test, because the observer is matched against this very object.
    engine::RefPtr<engine::String> mine(engine::String::create("mine"));
    center()->addObserver(&a, &Screen::onMessage, "msg", mine.get());
    center()->postNotification("msg", engine::String::create("theirs"));
    center()->postNotification("msg", mine.get());
    EXPECT_EQ(log, (Log{"a:mine"}));
}

TEST_F(NotificationCenterTest, ObserversChangedDuringAPost) {
    Screen first(&log, "first"), removedByFirst(&log, "removed"), addedByFirst(&log, "added");
    center()->addObserver(
        &first,
        [&](Ref* object) {
            first.onMessage(object);
            // This observer is still waiting for its turn in the current post, and removing it
            // must cancel that call.
            center()->removeObserver(&removedByFirst, "msg");
            // An observer added during a post first hears the next one, so the first log has no
            // "added" line.
            center()->addObserver(&addedByFirst, &Screen::onMessage, "msg");
            center()->removeObserver(&first, "msg");  // itself, while being called
        },
        "msg");
    center()->addObserver(&removedByFirst, &Screen::onMessage, "msg");
    center()->postNotification("msg");
    EXPECT_EQ(log, (Log{"first:-"}));
    center()->postNotification("msg");
    EXPECT_EQ(log, (Log{"first:-", "added:-"}));
    center()->removeAllObservers(&addedByFirst);
    // The first two went during the first post and the last one just now, so a leftover entry
    // would show up here.
    EXPECT_EQ(center()->observerCount("msg"), 0u);
}

TEST_F(NotificationCenterTest, DoesNotRetainObserverTargets) {
    engine::Node* node = engine::Node::create();
    node->retain();
    center()->addObserver(node, [](Ref*) {}, "msg");
    EXPECT_EQ(node->getReferenceCount(), 2u);  // the pool and this test
    center()->removeAllObservers(node);
    node->release();
}

}  // namespace

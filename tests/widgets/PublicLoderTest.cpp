// Builder files load into node trees whose widgets the screens find by tag.
#include "widgets/PublicLoder.h"
#include "support/ClientHarness.h"
#include "support/NodeSearch.h"

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::ClientHarness;

namespace {

// Loads packaged builder files through PublicLoder by path and root class name, then looks up
// nodes in the resulting tree. A table gives each file its tag paths, which name one tag per
// level: {20, 10, 101} ends at the node tagged 101. Menu items are also activated, though no
// callbacks are bound. The second test covers failed loads, which give null and leave lines in the
// log.
TEST(PublicLoderTest, EveryPackagedFileHasTheWidgetsItsScreenLooksUp) {
    struct Case {
        const char* file;
        const char* className;
        std::vector<std::vector<int>> paths;
        std::vector<std::vector<int>> items;  // paths that end at menu items
    };
    const Case cases[] = {
        {"ccb/ccb/chat.ccbi", "chat", {{101}, {102}, {103}, {104}, {108}}, {{10, 101}}},
        {"ccb/ccb/changeinfomation.ccbi",
         "changeinfomation",
         {{101}, {103}, {104}, {105}, {108}, {110}, {111}, {112}, {60}},
         {{11, 101}, {11, 102}}},
        {"ccb/ccb/NetReSuc.ccbi", "Succed", {}, {{10, 101}, {10, 102}}},
        {"ccb/ccb/conLogon.ccbi", "conlogon", {}, {{20, 101}}},
        {"ccb/ccb/sysNews.ccbi", "sysNews", {}, {{20, 10, 101}}},
    };
    ClientHarness harness;
    for (const Case& c : cases) {
        engine::Node* root = PublicLoder::createNodeFromccbi(c.file, c.className);
        // Stops the whole test, so the files after this one go unchecked; the lookups below need a
        // real root.
        ASSERT_NE(root, nullptr) << c.file;
        EXPECT_NE(dynamic_cast<engine::Layer*>(root), nullptr) << c.file;
        for (const auto& path : c.paths) EXPECT_NE(testsupport::atTagPath(root, path), nullptr) << c.file << " tag " << path.back();
        for (const auto& path : c.items) {
            // The cast gives null both for a missing node and for one of another type, so the
            // assertion below catches either.
            auto* item = dynamic_cast<engine::MenuItem*>(testsupport::atTagPath(root, path));
            ASSERT_NE(item, nullptr) << c.file << " item " << path.back();
            EXPECT_NE(dynamic_cast<engine::Menu*>(item->getParent()), nullptr) << c.file;
            item->activate();  // loaded without callbacks: nothing happens
        }
    }
}

TEST(PublicLoderTest, MissingFileOrUnknownRootClassGivesNull) {
    ClientHarness harness;
    // Must exist before the loads to collect their output. The last check needs just one line from
    // the two calls together.
    engine::LogCapture console;
    EXPECT_EQ(PublicLoder::createNodeFromccbi("ccb/ccb/none.ccbi", "none"), nullptr);
    EXPECT_EQ(PublicLoder::createNodeFromccbi("ccb/ccb/chat.ccbi", ""), nullptr)
        << "the file's root class needs its loader";
    EXPECT_FALSE(console.lines().empty());
}

}  // namespace

#pragma once

#include "engine/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace testsupport {

// Where a screen shows something a player cannot read or reach, found on the tree the renderer
// draws: visible nodes with their world rectangles, in draw order, under their clipping
// ancestors (clipping layers, the views of scroll views). Texts are labels, text fields and atlas
// labels (a label's rectangle is that of its laid-out lines); images are sprites, 9-slices and
// the image widgets. What a full-screen node (a dimming layer, a background) covers is not
// checked: the player reads what lies on top of it.
struct LayoutFault {
    enum class Kind {
        OffScreen,    // a text or image not wholly on the visible screen
        Clipped,      // a text or image cut by its clipping layer, or a text by its own rectangle
        Unreachable,  // a text or image its scroll view cannot show at any scroll position
        Covered,      // a text under (part of) an image drawn after it
        TextsOverlap  // two texts drawn over each other
    };
    Kind kind;
    const engine::Node* node;
    engine::Rect rect;
    // The screen (null), the clipping node, the scroll view, the covering image or the other text;
    // for a clip or a scroll view the rectangle it shows (at any scroll position).
    const engine::Node* other;
    engine::Rect otherRect;

    std::string describe() const;
};

// The faults of the tree under `root` on `screen` (world coordinates), allowed overlaps left out.
std::vector<LayoutFault> layoutFaults(const engine::Node* root, engine::Rect screen);
// Those of the tree under `root` (the running scene when null) on the visible screen, one line each.
std::vector<std::string> layoutReport(const engine::Node* root = nullptr);
// EXPECT_TRUE(layoutIsClean()): fails listing the report.
::testing::AssertionResult layoutIsClean(const engine::Node* root = nullptr);

// "tag 12 text "设置"", "tag -1 image "ui/btn_ok.png"", "the screen".
std::string describeNode(const engine::Node* node);

}  // namespace testsupport

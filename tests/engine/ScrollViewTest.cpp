/*
 * Moves scroll views and tables by touches and by setting their offset, then checks the offset,
 * the cells shown and the calls to delegates. Raw touches count y downwards from the top of the
 * 480-high window, whereas tapAt takes design-space points with y up. The offset is the
 * container's position in the view: for tall content it runs from view height minus content
 * height, which shows the top, up to 0, which shows the bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/LayerColor.h"
#include "engine/ScrollView.h"
#include "engine/TableView.h"

namespace {

using engine::ScrollView;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

using ScrollViewTest = enginetest::WidgetTest;

struct ScrollCounter : engine::ScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

TEST_F(ScrollViewTest, DragMovesTheContainerAlongItsDirectionWithinRange) {
    engine::Scene* scene = runScene();
    ScrollView* view = ScrollView::create(Size(800, 200), engine::LayerColor::create(engine::Color4B(255, 0, 0, 0)));
    // On a scroll view this sets the size of the container. The view keeps the 800 x 200 it was
    // created with, as the two size checks below show.
    view->setContentSize(Size(800, 500));
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setContentOffset(Vec2(0, 200 - 500));  // the top of the content
    ScrollCounter counter;
    // Set after the initial offset, so the counter sees just the moves made by touch.
    view->setDelegate(&counter);
    scene->addChild(view);
    EXPECT_EQ(view->getContentSize(), Size(800, 200));
    EXPECT_EQ(view->getContainerSize(), Size(800, 500));
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -300));

    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(1, 100, 400);  // y 80 in design space: inside the view
    // Design y goes from 80 to 180, so the offset rises from -300 to -200.
    touches->touchMoved(1, 130, 300);  // up by 100; x is ignored
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));
    EXPECT_TRUE(view->isTouchMoved());
    // Another 300 up would give an offset of 100, which is held at the upper limit of 0.
    touches->touchMoved(1, 130, 0);  // far past the bottom of the content
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    touches->touchEnded(1, 130, 0);
    EXPECT_EQ(counter.scrolls, 2);

    touches->touchBegan(2, 100, 100);  // y 380: outside the view
    touches->touchMoved(2, 100, 200);
    touches->touchEnded(2, 100, 200);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesOverTheScrollDurationAndChildrenGoIntoTheContainer) {
    engine::Scene* scene = runScene();
    ScrollView* view = ScrollView::create(Size(617, 260));
    view->setContentSize(Size(617, 1000));
    engine::Node* row = engine::Node::create();
    view->addChild(row, 0, 7);
    EXPECT_EQ(view->getContainer()->getChildByTag(7), row);
    scene->addChild(view);

    view->setContentOffset(Vec2(0, -740), true);
    // One frame is 1/30 s, short of the scroll duration, so the offset must lie strictly between
    // start and goal.
    step();
    const float partway = view->getContentOffset().y;
    EXPECT_LT(partway, 0);
    EXPECT_GT(partway, -740);
    step(5);  // 0.2 s > 0.15 s
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -740));
}

TEST_F(ScrollViewTest, SwallowingDecidesWhetherReceiversBelowSeeTheTouch) {
    engine::Scene* scene = runScene();
    ScrollView* view = ScrollView::create(Size(800, 480));
    scene->addChild(view);

    struct Claims : engine::TouchDelegate {
        int began = 0;
        bool touchBegan(engine::Touch*, engine::Event*) override { return ++began, true; }
    } probe;
    // The dispatcher is given the address of a local object, so the probe has to be removed before
    // the test ends. It claims every touch it is offered, and its count shows whether the view let
    // the touch through.
    director()->getTouchDispatcher()->addTargetedDelegate(&probe, 10, true);
    tapAt(400, 240);
    EXPECT_EQ(probe.began, 1);  // not swallowed by default
    view->setSwallowsTouches(true);
    tapAt(400, 240);
    EXPECT_EQ(probe.began, 1);
    director()->getTouchDispatcher()->removeDelegate(&probe);
}

// Cells of 100 x 50 with the index as tag; counts the cells it had to make.
struct NumberSource : engine::TableViewDataSource, engine::TableViewDelegate {
    unsigned count = 20;
    int made = 0;
    std::vector<unsigned> touched;
    Size cellSizeForTable(TableView*) override { return Size(100, 50); }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        // A cell that scrolled out is taken first and a new one made when there is none, so made
        // tells how many cells the table really needed.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        // Set on reused cells as well, which would otherwise keep the tag of their former index.
        cell->setTag(static_cast<int>(idx));
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
};

std::vector<unsigned> shownIndices(const TableView* table) {
    std::vector<unsigned> indices;
    for (TableViewCell* cell : table->shownCells()) indices.push_back(cell->getIdx());
    return indices;
}

TEST_F(ScrollViewTest, TableFillsFromTheTopAndReusesCellsThatScrollOut) {
    engine::Scene* scene = runScene();
    NumberSource source;
    TableView* table = TableView::create(&source, Size(100, 200));
    table->setTableDelegate(&source);
    table->setPosition(Vec2(0, 0));
    scene->addChild(table);
    table->reloadData();

    // 20 cells of 50 give a height of 1000, and the table starts at its top with offset 200 - 1000
    // = -800. Cell 0 is the highest, at y 1000 - 50 = 950.
    EXPECT_EQ(table->getContainerSize(), Size(100, 1000));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -800));
    EXPECT_EQ(shownIndices(table), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 950));
    EXPECT_EQ(source.made, 4);

    // The view now shows y 775 to 975 of the container, so cell 0 (950 to 1000) and cell 4 (750 to
    // 800) are both cut in half. Five cells are needed at once.
    table->setContentOffset(Vec2(0, -775));  // half a cell further down
    EXPECT_EQ(shownIndices(table), (std::vector<unsigned>{0, 1, 2, 3, 4}));
    // Shows y 500 to 700, which is exactly cells 9 to 6. Cells 5 and 10 merely touch the edges and
    // do not count as shown.
    table->setContentOffset(Vec2(0, -500));
    EXPECT_EQ(shownIndices(table), (std::vector<unsigned>{6, 7, 8, 9}));
    EXPECT_EQ(source.made, 5);  // the rest were reused
    EXPECT_EQ(table->cellAtIndex(7)->getTag(), 7);

    source.count = 2;
    table->reloadData();
    EXPECT_EQ(shownIndices(table), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(table->getContainerSize(), Size(100, 100));
    // The content is 100 high in a view of 200, so the offset is 200 - 100 = 100, above the usual
    // limit of 0.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 100));  // a short list shows at the top of the view
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 50));
    EXPECT_EQ(source.made, 5);
}

TEST_F(ScrollViewTest, TapOnACellTellsTheDelegateButADragDoesNot) {
    engine::Scene* scene = runScene();
    NumberSource source;
    TableView* table = TableView::create(&source, Size(100, 200));
    table->setTableDelegate(&source);
    scene->addChild(table);
    table->reloadData();

    // At offset -800 cell 0 covers y 150 to 200 of the view and cell 3 covers 0 to 50.
    tapAt(50, 175);  // the top cell
    tapAt(50, 10);   // the fourth
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    // Starts at design y 80, on cell 2, and moves 20 pixels. Index 2 must therefore be missing
    // from the list.
    touches->touchBegan(1, 50, 400);
    touches->touchMoved(1, 50, 380);
    touches->touchEnded(1, 50, 380);
    EXPECT_EQ(source.touched, (std::vector<unsigned>{0, 3}));
}

}  // namespace

/*
 * Shows a long row or column of equal cells while holding just those that overlap the view.
 * reloadData asks the data source for count and size, sizes the container and sets the offset;
 * from then on scrolling leads through onScrolled to updateShownCells, which puts aside cells that
 * left and asks the data source for those that entered. A cell's reference moves with it between
 * used_ and freed_, and dequeueCell passes it on. Touches run through the scroll view first, and
 * touchedCell_ remembers the highlighted cell until the touch moves, ends or is cancelled, or the
 * cell is recycled.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    auto* table = new TableView();
    if (!table->initWithViewSize(dataSource, viewSize)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

// The table stays empty until reloadData is called, because the cell count is zero until then.
bool TableView::initWithViewSize(TableViewDataSource* dataSource, Size viewSize) {
    if (!ScrollView::initWithViewSize(viewSize, nullptr)) return false;
    dataSource_ = dataSource;
    setDirection(ScrollViewDirection::Vertical);
    return true;
}

TableView::~TableView() {
    for (TableViewCell* cell : used_) cell->release();
    for (TableViewCell* cell : freed_) cell->release();
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableViewFillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    // With no cells shown there is nothing to move; the next reloadData uses the new order.
    if (!used_.empty()) reloadData();
}

Vec2 TableView::offsetOfIndex(unsigned idx) const {
    if (getDirection() == ScrollViewDirection::Horizontal) return Vec2(cellSize_.width * static_cast<float>(idx), 0);
    const float fromBottom = cellSize_.height * static_cast<float>(idx);
    // The container's y axis points up, so top-down rows are counted back from its height: with
    // ten cells of height 40, cell 0 sits at 400 - 0 - 40 = 360 and cell 9 at 0.
    if (fillOrder_ == TableViewFillOrder::TopDown)
        return Vec2(0, getContainerSize().height - fromBottom - cellSize_.height);
    return Vec2(0, fromBottom);
}

// The caller takes the cell out of used_, since this only adds it to freed_. The delegate is told
// first, while the cell still has its index and parent.
void TableView::recycle(TableViewCell* cell) {
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    // touchedCell_ holds no reference of its own, so it must not outlast the cell's time on the
    // container.
    if (cell == touchedCell_) touchedCell_ = nullptr;
    freed_.push_back(cell);  // keeps the table's reference
    cell->removeFromParentAndCleanup(true);
    cell->reset();
}

void TableView::reloadData() {
    unhighlight();
    for (TableViewCell* cell : std::vector<TableViewCell*>(used_)) recycle(cell);
    // No release here: recycle has moved these references to freed_.
    used_.clear();
    cellCount_ = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    cellSize_ = dataSource_ ? dataSource_->cellSizeForTable(this) : Size();
    const float count = static_cast<float>(cellCount_);
    const Size view = getViewSize();
    if (getDirection() == ScrollViewDirection::Horizontal)
        setContentSize(Size(cellSize_.width * count, view.height));
    else
        setContentSize(Size(view.width, cellSize_.height * count));
    const bool showTop = getDirection() != ScrollViewDirection::Horizontal && fillOrder_ == TableViewFillOrder::TopDown;
    setContentOffset(showTop ? Vec2(0, minContainerOffset().y) : Vec2());  // updates the shown cells
}

// Gives out the cell put aside longest ago, already without an index. The caller must retain it or
// return it to the table, which retains it in updateShownCells.
TableViewCell* TableView::dequeueCell() {
    if (freed_.empty()) return nullptr;
    TableViewCell* cell = freed_.front();
    freed_.erase(freed_.begin());
    cell->autorelease();  // hands the table's reference to the caller for this frame
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    for (TableViewCell* cell : used_) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

std::vector<TableViewCell*> TableView::shownCells() const {
    std::vector<TableViewCell*> cells = used_;
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->getIdx() < b->getIdx(); });
    return cells;
}

void TableView::onScrolled() {
    updateShownCells();
    ScrollView::onScrolled();
}

// Brings used_ in line with the scroll offset. Cells that stay visible are left untouched, so the
// data source is asked just for indexes that are not shown yet.
void TableView::updateShownCells() {
    if (!dataSource_ || cellCount_ == 0) return;
    const bool horizontal = getDirection() == ScrollViewDirection::Horizontal;
    const float extent = horizontal ? cellSize_.width : cellSize_.height;
    if (extent <= 0) return;
    const Vec2 offset = getContentOffset();
    // The part of the container inside the view, along the table's axis.
    const float low = horizontal ? -offset.x : -offset.y;
    const float high = low + (horizontal ? getViewSize().width : getViewSize().height);
    // Measured from the container edge where cell 0 sits: the cells that overlap the view.
    const bool fromTop = !horizontal && fillOrder_ == TableViewFillOrder::TopDown;
    const float edge = fromTop ? getContainerSize().height : 0;
    const float alongLow = fromTop ? edge - high : low;
    const float alongHigh = fromTop ? edge - low : high;
    // Ten cells of height 40 in a view of height 100, scrolled to the top, have offset y -300: low
    // is 300, high 400, and measured from the top 0 to 100. That gives first 0 and last ceil(2.5)
    // - 1 = 2. The - 1 leaves out a cell that merely touches the edge: a far end of 80 gives 1.
    // The clamps below handle scrolling past either end.
    long first = static_cast<long>(std::floor(alongLow / extent));
    long last = static_cast<long>(std::ceil(alongHigh / extent)) - 1;
    first = std::max(first, 0L);
    last = std::min(last, static_cast<long>(cellCount_) - 1);

    // Walks a copy, because the loop erases from used_.
    for (TableViewCell* cell : std::vector<TableViewCell*>(used_)) {
        const long idx = static_cast<long>(cell->getIdx());
        if (idx < first || idx > last) {
            used_.erase(std::find(used_.begin(), used_.end(), cell));
            recycle(cell);
        }
    }
    for (long idx = first; idx <= last; ++idx) {
        const auto index = static_cast<unsigned>(idx);
        if (cellAtIndex(index)) continue;
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
        // A null cell leaves a gap, and the index is asked for again at the next update.
        if (!cell) continue;
        // This is the table's reference, taken before the cell may be removed from another parent,
        // which could drop the last one.
        cell->retain();
        used_.push_back(cell);
        cell->setIdx(index);
        // With a zero anchor the position is the lower-left corner, as offsetOfIndex and cellUnder
        // expect.
        cell->setAnchorPoint(Vec2());
        cell->setPosition(offsetOfIndex(index));
        if (cell->getParent() != getContainer()) {
            cell->removeFromParentAndCleanup(true);
            getContainer()->addChild(cell);
        }
    }
}

// Compares in container space, where cell positions are given, and uses the common cell size
// rather than the cell's own.
TableViewCell* TableView::cellUnder(const Touch* touch) const {
    const Vec2 point = getContainer()->convertToNodeSpace(touch->getLocation());
    for (TableViewCell* cell : used_) {
        if (Rect(cell->getPosition(), cellSize_).containsPoint(point)) return cell;
    }
    return nullptr;
}

void TableView::unhighlight() {
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, touchedCell_);
    touchedCell_ = nullptr;
}

bool TableView::touchBegan(Touch* touch, Event* event) {
    if (!ScrollView::touchBegan(touch, event)) return false;
    touchedCell_ = cellUnder(touch);
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::touchMoved(Touch* touch, Event* event) {
    ScrollView::touchMoved(touch, event);
    // Clearing the touched cell also means that the end of this touch can no longer count as a
    // tap.
    if (isTouchMoved()) unhighlight();
}

void TableView::touchEnded(Touch* touch, Event* event) {
    TableViewCell* cell = touchedCell_;
    // Decided before the base class handles the end of the touch, as that may change the state
    // read here. The finger must still be over the cell it began on.
    const bool tapped = cell && !isTouchMoved() && isDragging() && cellUnder(touch) == cell;
    ScrollView::touchEnded(touch, event);
    unhighlight();
    if (tapped && tableDelegate_) {
        // The delegate may remove the table or reload it, so both objects are held during the
        // call.
        RefPtr<TableView> keep(this);
        RefPtr<TableViewCell> keepCell(cell);
        tableDelegate_->tableCellTouched(this, cell);
    }
}

void TableView::touchCancelled(Touch* touch, Event* event) {
    ScrollView::touchCancelled(touch, event);
    unhighlight();
}

}  // namespace engine

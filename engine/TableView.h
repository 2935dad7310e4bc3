#pragma once

#include <vector>

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Every cell has this size.
    virtual Size cellSizeForTable(TableView* table) = 0;
    // A cell for the index: one from table->dequeueCell() or a new one (autoreleased).
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

enum class TableViewFillOrder { TopDown, BottomUp };

// A scroll view of equal cells from a data source, one column (vertical, the default) or one
// row (horizontal). Only the cells inside the view are on the container; a cell that scrolls out
// is put aside and handed back by dequeueCell() for reuse. Vertical tables fill from the top by
// default (cell 0 at the top) and reloadData() shows the top (or the left end).
// A tap (a touch that did not move) on a cell tells the delegate.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    bool initWithViewSize(TableViewDataSource* dataSource, Size viewSize);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Also the scroll delegate.
    void setTableDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getTableDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(TableViewFillOrder order);
    TableViewFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for the number of cells and the shown cells.
    void reloadData();
    // A put-aside cell to reuse, or null.
    TableViewCell* dequeueCell();
    // The shown cell of an index, or null.
    TableViewCell* cellAtIndex(unsigned idx) const;
    // The cells on the container now, by index.
    std::vector<TableViewCell*> shownCells() const;
    // The cell's lower-left corner in the container.
    Vec2 offsetOfIndex(unsigned idx) const;

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;
    void onScrolled() override;

private:
    void updateShownCells();
    void recycle(TableViewCell* cell);
    TableViewCell* cellUnder(const Touch* touch) const;
    void unhighlight();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    TableViewFillOrder fillOrder_ = TableViewFillOrder::TopDown;
    unsigned cellCount_ = 0;
    Size cellSize_;
    std::vector<TableViewCell*> used_;   // on the container, retained
    std::vector<TableViewCell*> freed_;  // put aside, retained
    TableViewCell* touchedCell_ = nullptr;
};

}  // namespace engine

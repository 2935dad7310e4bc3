#pragma once

#include "engine/Node.h"

namespace engine {

// A row (or column) of a TableView; the table sets its index and position.
class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = static_cast<unsigned>(-1);

    static TableViewCell* create();
    bool init() override;

    unsigned getIdx() const { return idx_; }
    void setIdx(unsigned idx) { idx_ = idx; }
    // Back to no index (when the cell is put aside for reuse).
    void reset() { idx_ = kInvalidIndex; }

protected:
    TableViewCell() = default;

private:
    unsigned idx_ = kInvalidIndex;
};

}  // namespace engine

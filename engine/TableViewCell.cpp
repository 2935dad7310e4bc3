/*
 * Builds an autoreleased cell, or null when the node's init fails, anchored at its lower-left
 * corner as the table expects.
 */
#include "engine/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool TableViewCell::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2());
    return true;
}

}  // namespace engine

/*
 * An ordered list that retains an object when it goes in and releases it when it comes out. The
 * methods that add or replace ignore null, so no element is null, and a bad index changes nothing
 * or, on insertion, means the end.
 */
#include "engine/Array.h"

#include <algorithm>

namespace engine {

Array* Array::create() {
    auto* array = new Array();
    array->autorelease();
    return array;
}

Array* Array::createWithCapacity(std::size_t capacity) {
    // Only reserves memory; the count stays 0.
    Array* array = create();
    array->objects_.reserve(capacity);
    return array;
}

Array::~Array() { removeAllObjects(); }

Ref* Array::objectAtIndex(std::size_t index) const { return index < objects_.size() ? objects_[index] : nullptr; }

Ref* Array::lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) != npos; }

std::size_t Array::indexOfObject(const Ref* object) const {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? npos : static_cast<std::size_t>(it - objects_.begin());
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) return;
    object->retain();
    // The index is clamped to the size: 9 in an array of 3 inserts at 3.
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(std::min(index, objects_.size())), object);
}

void Array::removeObject(Ref* object) {
    std::size_t index = indexOfObject(object);
    if (index != npos) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= objects_.size()) return;
    Ref* object = objects_[index];
    // Erased before the release, which may destroy the object, so the array never holds a dangling
    // pointer.
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
}

void Array::removeLastObject() {
    if (!objects_.empty()) removeObjectAtIndex(objects_.size() - 1);
}

void Array::removeAllObjects() {
    std::vector<Ref*> old;
    // The array is already empty when the releases run, so code they trigger doesn't meet
    // half-released elements.
    old.swap(objects_);
    for (Ref* object : old) object->release();
}

void Array::replaceObjectAtIndex(std::size_t index, Ref* object) {
    if (index >= objects_.size() || !object) return;
    // Retained first, so that replacing an element with itself can't destroy it. After the swap
    // `object` is the old element.
    object->retain();
    std::swap(objects_[index], object);
    object->release();
}

void Array::exchangeObjectAtIndex(std::size_t first, std::size_t second) {
    if (first < objects_.size() && second < objects_.size()) std::swap(objects_[first], objects_[second]);
}

}  // namespace engine

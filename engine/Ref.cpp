/*
 * Counts references and deletes an object when the last one goes. The pool keeps plain pointers,
 * each standing for one reference that it must release at the next drain.
 */
#include "engine/Ref.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { referenceCount_.fetch_add(1, std::memory_order_relaxed); }

void Ref::release() {
    // acq_rel makes the thread that drops the last reference see the other threads' writes before
    // it deletes the object.
    unsigned before = referenceCount_.fetch_sub(1, std::memory_order_acq_rel);
    ENGINE_ASSERT(before > 0, "release of an object without references");
    if (before == 1) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

unsigned Ref::getReferenceCount() const { return referenceCount_.load(std::memory_order_relaxed); }

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // Swapped out first, because a destructor run by release may autorelease more objects, and
    // adding to the vector being walked would break the loop.
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine

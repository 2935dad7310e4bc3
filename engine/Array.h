#pragma once

#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// The engine's array of objects: keeps its elements retained, in order.
class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);
    ~Array() override;

    std::size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    // Null when the index is out of range.
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const;
    bool containsObject(const Ref* object) const;
    // The index of the first occurrence, or npos.
    std::size_t indexOfObject(const Ref* object) const;

    void addObject(Ref* object);
    // Inserts before `index`; an index past the end appends.
    void insertObject(Ref* object, std::size_t index);
    // Removes the first occurrence.
    void removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeLastObject();
    void removeAllObjects();
    void replaceObjectAtIndex(std::size_t index, Ref* object);
    void exchangeObjectAtIndex(std::size_t first, std::size_t second);

    const std::vector<Ref*>& data() const { return objects_; }
    std::vector<Ref*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return objects_.end(); }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    Array() = default;
    std::vector<Ref*> objects_;
};

}  // namespace engine

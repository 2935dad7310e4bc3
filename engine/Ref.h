#pragma once

#include <atomic>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

// Reference-counted base of every engine object. A new object has a count of 1; release() at
// 0 deletes it. retain/release are safe from any thread (a worker may hold a target until the
// main thread is done with it); autorelease is for the main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Hands one reference to the autorelease pool, which releases it at the end of the frame.
    Ref* autorelease();
    unsigned getReferenceCount() const;

protected:
    Ref() = default;

private:
    std::atomic<unsigned> referenceCount_{1};
};

// The pool of autoreleased objects. The main loop drains it once per frame, at the end of the
// step; objects autoreleased while it drains wait for the next drain.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object once per time it was added.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Finishes a create(): runs `init` on the new object and hands it to the autorelease pool; a
// failed init deletes the object and gives null.
template <class T, class Init>
T* autoreleaseIfInitialised(T* object, Init init) {
    if (!init(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Holds one reference to a Ref-derived object (or none).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_) object_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

}  // namespace engine

// Declares `static T* create()` that constructs, runs init() and autoreleases (null on failure).
#define ENGINE_CREATE_FUNC(T)                 \
    static T* create() {                      \
        T* object = new (std::nothrow) T();   \
        if (object && object->init()) {       \
            object->autorelease();            \
            return object;                    \
        }                                     \
        delete object;                        \
        return nullptr;                       \
    }

#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// One finger on the screen. View locations are frame pixels with the origin at the top left;
// GL locations are design points with the origin at the bottom left.
class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 viewLocation);

    int getId() const { return id_; }
    Vec2 getLocationInView() const { return location_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // getLocation() - getPreviousLocation().
    Vec2 getDelta() const;

    // Moves the touch; the old location becomes the previous one.
    void moveTo(Vec2 viewLocation);

private:
    Touch(int id, Vec2 viewLocation) : id_(id), location_(viewLocation), previous_(viewLocation), start_(viewLocation) {}
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

// The event that accompanies touches (no data of its own).
class Event {};

}  // namespace engine

/*
 * Tracks a touch's current and previous place in two coordinate systems, both supplied by the
 * caller and never converted here.
 */
#pragma once

#include <engine/Point.h>

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger. View locations are window pixels, origin top-left; locations are world points.
class Touch {
public:
    // Previous places start equal to the current ones, so a movement delta taken before the first
    // moveTo() is zero.
    Touch(int id, Point locationInView, Point location)
        : id_(id), view_(locationInView), previousView_(locationInView), location_(location), previous_(location) {}

    int id() const { return id_; }
    Point locationInView() const { return view_; }
    Point previousLocationInView() const { return previousView_; }
    Point location() const { return location_; }
    Point previousLocation() const { return previous_; }

    // Saves the current places before overwriting them: going from x 0 to 5 and then 9 leaves
    // previous at 5, a delta of 4.
    void moveTo(Point locationInView, Point location) {
        previousView_ = view_;
        previous_ = location_;
        view_ = locationInView;
        location_ = location;
    }

private:
    int id_;
    Point view_;
    Point previousView_;
    Point location_;
    Point previous_;
};

using TouchSet = std::vector<Touch*>;

} // namespace engine

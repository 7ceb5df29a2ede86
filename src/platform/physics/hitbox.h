// The shape that a body really gets, whatever was asked for, and how it is shown.
#pragma once

#include <optional>

#include "platform/physics/polygons.h"

namespace brimlake {

class Painter;
struct Placement;

// Around the centre of an object. With neither member set it asks for the object's rectangle.
struct ShapeRequest {
    std::vector<Polygon> paths;
    std::optional<double> radius;
};

// In the object's own coordinates: convex pieces or, with none, a circle.
struct Hitbox {
    std::vector<Polygon> pieces;
    Point centre;
    double radius = 0;

    // Never empty: an unusable request gives the object's rectangle, and an unusable rectangle a small square.
    static Hitbox from(const ShapeRequest& request, const Box& objectBounds);

    // A translucent fill with the edge of each piece.
    void paint(Painter& painter, const Placement& at, Color color) const;
};

}  // namespace brimlake

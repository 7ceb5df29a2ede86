// Measuring against a straight piece of a path.
#pragma once

#include "platform/core/geometry.h"

namespace brimlake {

inline double squaredDistanceToSegment(Point point, Point from, Point to) {
    const auto dot = [](Point a, Point b) { return a.x * b.x + a.y * b.y; };
    const Point run = to - from;
    const double length = dot(run, run);
    const double along = length > 0 ? std::clamp(dot(point - from, run) / length, 0.0, 1.0) : 0;
    const Point gap = point - from - run * along;
    return dot(gap, gap);
}

}  // namespace brimlake

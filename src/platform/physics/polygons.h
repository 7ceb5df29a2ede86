// Turns any closed path into the small convex pieces that a physics body is made of.
#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace brimlake {

// Corners in order around the edge; the last joins the first.
using Polygon = std::vector<Point>;

inline constexpr std::size_t maxCornersOfPiece = 8;
// No corner lies further than this from its shape's origin, across or down.
inline constexpr double shapeReach = 100'000;

// From x1, y1, x2, y2, ...; an odd number at the end is ignored.
Polygon polygonFromNumbers(std::span<const double> numbers);
std::vector<double> numbersOfPolygon(const Polygon& polygon);

Polygon cornersOf(const Box& box);

// Positive when the corners run clockwise on the screen.
double signedArea(const Polygon& polygon);

// Drops corners while the edge strays by no more than `tolerance`, and by more if that is what it takes to get down
// to `maxCorners`.
Polygon simplified(const Polygon& polygon, double tolerance, std::size_t maxCorners);

// Clockwise convex pieces that cover all that the paths wind around. The paths may be concave, run either way and cross
// themselves or each other. One that encloses nothing or has a corner that is no number gives no piece, and nor does a
// tangle of many thousand crossings.
std::vector<Polygon> convexPieces(const std::vector<Polygon>& paths);

}  // namespace brimlake

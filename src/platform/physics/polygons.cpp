/*
 * Converts closed paths to and from flat numbers, measures their area and thins out their corners.
 * Thinning splits the path wherever it strays too far from a straight line, and repeats on its own
 * result with a growing tolerance until few enough corners are left. Corners keep their order
 * throughout.
 */
#include "platform/physics/polygons.h"

#include <cmath>

#include "platform/core/segments.h"

namespace brimlake {
namespace {

// Lets a tolerance of 0 grow, which multiplying alone never would: 0, 0.25, 0.375 and so on.
constexpr double finestTolerance = 0.25;

// Starts from the first corner alone, and keeps splitting each stretch at the corner that strays furthest from it.
Polygon withinTolerance(const Polygon& polygon, double tolerance) {
    Polygon kept;
    // An end equal to the size means the first corner again, so the first stretch runs from that
    // corner round to itself.
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, polygon.size()}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        std::size_t furthest = first;
        // Distances are compared squared, and a corner exactly at the tolerance is dropped.
        double worst = tolerance * tolerance;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance =
                squaredDistanceToSegment(polygon[i], polygon[first], polygon[last % polygon.size()]);
            if (distance > worst) worst = distance, furthest = i;
        }
        if (furthest == first) {
            kept.push_back(polygon[first]);
        } else {
            // The later half goes on the stack first, so the earlier one is handled next and
            // corners are kept in order.
            stretches.emplace_back(furthest, last);
            stretches.emplace_back(first, furthest);
        }
    }
    return kept;
}

}  // namespace

Polygon polygonFromNumbers(std::span<const double> numbers) {
    Polygon polygon;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) polygon.push_back({numbers[i], numbers[i + 1]});
    return polygon;
}

std::vector<double> numbersOfPolygon(const Polygon& polygon) {
    std::vector<double> numbers;
    for (const Point corner : polygon) numbers.insert(numbers.end(), {corner.x, corner.y});
    return numbers;
}

Polygon cornersOf(const Box& box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

double signedArea(const Polygon& polygon) {
    double doubled = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        doubled += from.x * to.y - to.x * from.y;
    }
    return doubled / 2;
}

Polygon simplified(const Polygon& polygon, double tolerance, std::size_t maxCorners) {
    // The splitting reads the first corner unasked, so it needs at least one.
    if (polygon.empty()) return {};
    Polygon result = withinTolerance(polygon, tolerance);
    // The first corner always stays, so `maxCorners` must be at least 1 for this to end.
    while (result.size() > maxCorners) {
        tolerance = std::max(finestTolerance, tolerance * 1.5);
        result = withinTolerance(result, tolerance);
    }
    return result;
}

}  // namespace brimlake

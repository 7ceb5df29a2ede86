/*
 * Builds, inverts and measures 2D transforms, in which (a, b) is where the x unit vector lands and
 * (c, d) where the y unit vector does.
 */
#include "platform/core/geometry.h"

#include <cmath>
#include <numbers>

namespace brimlake {

namespace {

// Quarter turns are exact, so that a turned object stays on whole pixels.
Point unitVector(double degrees) {
    // fmod keeps the sign of the angle, so 450 becomes 90 but -450 becomes -90; hence both signs
    // are tested below.
    const double turn = std::fmod(degrees, 360);
    if (turn == 0) return {1, 0};
    if (turn == 90 || turn == -270) return {0, 1};
    if (turn == 180 || turn == -180) return {-1, 0};
    if (turn == 270 || turn == -90) return {0, -1};
    const double radians = turn * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Transform Transform::placed(Point position, double rotation, double xScale, double yScale) {
    if (rotation == 0) return {xScale, 0, 0, yScale, position.x, position.y};
    const auto [cosine, sine] = unitVector(rotation);
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Box Transform::map(const Box& box) const {
    const Point centre = map(box.centre());
    // Half the extent of the turned box. One 4 wide and 2 high, turned by 90, has a = 0 and c =
    // -1, so it reaches 1 to each side of the centre.
    const double reachX = (std::abs(a * box.width()) + std::abs(c * box.height())) / 2;
    const double reachY = (std::abs(b * box.width()) + std::abs(d * box.height())) / 2;
    return {centre.x - reachX, centre.y - reachY, centre.x + reachX, centre.y + reachY};
}

Transform Transform::inverse() const {
    const double determinant = a * d - b * c;
    const double factor = determinant == 0 ? NAN : 1 / determinant;
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

// The length of the mapped unit vector, so a mirroring scale of -2 reads as 2.
double Transform::xScale() const {
    return std::sqrt(a * a + b * b);
}

double Transform::yScale() const {
    return std::sqrt(c * c + d * d);
}

}  // namespace brimlake

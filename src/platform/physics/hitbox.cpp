/*
 * Settles a requested shape into one that a body can use, and paints it. Paths come first, then a
 * positive radius, and the object's rectangle stands in when neither gives a shape. An empty
 * `pieces` marks a circle, which is how painting tells the two kinds apart.
 */
#include "platform/physics/hitbox.h"

#include <cmath>

#include "platform/core/bounded.h"
#include "platform/render/painter.h"

namespace brimlake {
namespace {

constexpr double smallestRadius = 0.5;
constexpr double fillOpacity = 0.35;
constexpr double edgePixels = 2;

double usableLength(double length) {
    return bounded(length, -shapeReach, shapeReach);
}

Polygon usableRectangle(const Box& bounds) {
    // A negative length loses its sign, and an empty box becomes a square of side 1.
    const double halfWidth = std::max(smallestRadius, std::abs(usableLength(bounds.width() / 2)));
    const double halfHeight = std::max(smallestRadius, std::abs(usableLength(bounds.height() / 2)));
    return cornersOf({-halfWidth, -halfHeight, halfWidth, halfHeight});
}

}  // namespace

Hitbox Hitbox::from(const ShapeRequest& request, const Box& objectBounds) {
    Hitbox hitbox{.centre = {usableLength(objectBounds.centre().x), usableLength(objectBounds.centre().y)}};
    // An unset radius compares as less than 0, so it fails here as 0 does. A radius given beside
    // paths is ignored, even if they yield no piece.
    if (request.paths.empty() && request.radius > 0) {
        hitbox.radius = std::clamp(*request.radius, smallestRadius, shapeReach);
        return hitbox;
    }
    hitbox.pieces = convexPieces(request.paths);
    if (hitbox.pieces.empty()) hitbox.pieces = {usableRectangle(objectBounds)};
    for (Polygon& piece : hitbox.pieces) {
        for (Point& corner : piece) corner = corner + hitbox.centre;
    }
    return hitbox;
}

void Hitbox::paint(Painter& painter, const Placement& at, Color color) const {
    // Undoes the scale, so the edge stays 2 pixels wide: at a scale of 4 it is 0.5 units.
    const double edge = edgePixels / at.toPixels.xScale();
    // A dark rim keeps the edge visible on a picture of the edge's own colour.
    const double rim = edge * 2;
    const Color rimColor = Color::black();
    const Color fill = color.withAlpha(fillOpacity);
    if (pieces.empty()) {
        const Box box = Box{centre.x, centre.y, centre.x, centre.y}.grownBy(radius);
        painter.roundedBox(at, box, radius, 0, fill);
        painter.roundedBox(at, box, radius, rim, rimColor);
        painter.roundedBox(at, box, radius, edge, color);
        // A spoke shows the circle turning.
        painter.polyline(at, Polygon{centre, {centre.x, box.top}}, edge, color);
    }
    // Copied, because the first corner is added again to close the outline.
    for (Polygon piece : pieces) {
        painter.fillConvex(at, piece, fill);
        piece.push_back(piece.front());
        painter.polyline(at, piece, rim, rimColor);
        painter.polyline(at, piece, edge, color);
    }
}

}  // namespace brimlake

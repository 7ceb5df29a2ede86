/*
 * Draws filled boxes, circles and paths from a few stored values, and tells which points touch a
 * circle. Rect picks between a plain box and a rounded one at each draw, while Line derives its
 * bounds from its points.
 */
#include "platform/display/shapes.h"

#include "platform/render/painter.h"

namespace brimlake {

Rect::Rect(double width, double height, Color fill) : corners_{fill, fill, fill, fill} {
    DisplayObject::setSize(width, height);
}

void Rect::setGradient(Color from, Color to, GradientDirection direction) {
    // The corners run around the box, so 0 and 2 are opposite and hold `from` and `to` in either
    // direction. Drawing relies on that when it looks at these two alone.
    change(corners_,
           direction == GradientDirection::down ? std::array{from, from, to, to} : std::array{from, to, to, from});
}

void Rect::setOutline(double width, Color color) {
    change(outlineWidth_, width);
    change(outlineColor_, color);
}

void Rect::draw(Painter& painter, const Placement& at) const {
    const Box box = anchoredBox(size());
    if (corners_[0].alpha > 0 || corners_[2].alpha > 0) {
        // Square upright edges stay hard, so that neighbouring rows meet without a seam.
        const bool isGradient = corners_[0] != corners_[2];
        // A gradient takes this path whatever the corner radius. A turned square box of one colour
        // goes to roundedBox with radius 0.
        if (isGradient || (cornerRadius_ <= 0 && at.toPixels.isUpright())) {
            painter.fillBox(at, box, corners_);
        } else {
            painter.roundedBox(at, box, cornerRadius_, 0, fill());
        }
    }
    if (outlineWidth_ > 0) painter.roundedBox(at, box, cornerRadius_, outlineWidth_, outlineColor_);
}

RoundedRect::RoundedRect(double width, double height, double cornerRadius, Color fill) : Rect(width, height, fill) {
    setCornerRadius(cornerRadius);
}

// The corner radius is limited to half the size when it is drawn, so a resized circle stays round.
Circle::Circle(double radius, Color fill) : RoundedRect(2 * radius, 2 * radius, INFINITY, fill) {}

bool Circle::hitTest(Point local, std::vector<Ref<DisplayObject>>&) {
    const Point offset = local - anchoredBox(size()).centre();
    // With a radius of 50, a point 40 right of and 40 below the centre is about 56.6 away and
    // misses, though it lies in the box.
    return std::hypot(offset.x, offset.y) <= size().width / 2;
}

Line::Line(std::vector<Point> points, double strokeWidth, Color color)
    : points_(std::move(points)), strokeWidth_(strokeWidth), color_(color) {}

void Line::append(Point point) {
    if (isRemoved()) return;
    points_.push_back(point);
    displayChanged = true;
}

std::optional<Box> Line::localBounds() const {
    std::optional<Box> bounds;
    for (const auto [x, y] : points_) {
        // Half the stroke on each side: a single point at 10, 10 with stroke 4 gives a box from 8
        // to 12. Without points there are no bounds.
        const Box dot = Box{x, y, x, y}.grownBy(strokeWidth_ / 2);
        bounds = bounds ? bounds->united(dot) : dot;
    }
    return bounds;
}

void Line::draw(Painter& painter, const Placement& at) const {
    painter.polyline(at, points_, strokeWidth_, color_);
}

}  // namespace brimlake

// Points, boxes, colours and 2D transforms. y points down and angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <cstdint>

namespace brimlake {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool isEmpty() const { return !(right > left && bottom > top); }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    Box grownBy(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Box united(const Box& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    Box intersected(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }

    friend bool operator==(const Box&, const Box&) = default;
};

// Components run from 0 to 1 and are not premultiplied.
struct Color {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static constexpr Color rgb(int red, int green, int blue) { return {red / 255.f, green / 255.f, blue / 255.f}; }
    static constexpr Color hex(std::uint32_t rgb) { return Color::rgb(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static constexpr Color white() { return {1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    constexpr Color withAlpha(double value) const { return {red, green, blue, static_cast<float>(value)}; }

    friend bool operator==(const Color&, const Color&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns, then moves.
    static Transform placed(Point position, double rotation, double xScale, double yScale);

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright box around the mapped box.
    Box map(const Box& box) const;
    // A transform that flattens the plane has no inverse: the result then maps every point to NaN.
    Transform inverse() const;
    double xScale() const;
    double yScale() const;
    bool isUpright() const { return b == 0 && c == 0; }

    // Applies `inner` first.
    friend Transform operator*(const Transform& outer, const Transform& inner) {
        const Point origin = outer.map(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

}  // namespace brimlake

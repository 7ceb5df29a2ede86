// Rectangles, rounded rectangles, circles and lines, smooth at any size. They are white until given a colour.
#pragma once

#include <array>

#include "platform/display/displayObject.h"

namespace brimlake {

enum class GradientDirection { down, right };

class Rect : public DisplayObject {
public:
    Rect(double width, double height, Color fill = Color::white());

    Color fill() const { return corners_[0]; }
    // A clear fill draws nothing and still takes touches.
    void setFill(Color color) { change(corners_, {color, color, color, color}); }
    // For square corners only.
    void setGradient(Color from, Color to, GradientDirection direction);
    // A band centred on the edge.
    void setOutline(double width, Color color);
    void setCornerRadius(double radius) { change(cornerRadius_, radius); }

protected:
    void draw(Painter& painter, const Placement& at) const override;

private:
    std::array<Color, 4> corners_;
    Color outlineColor_;
    double outlineWidth_ = 0;
    double cornerRadius_ = 0;
};

class RoundedRect : public Rect {
public:
    RoundedRect(double width, double height, double cornerRadius, Color fill = Color::white());
};

class Circle : public RoundedRect {
public:
    explicit Circle(double radius, Color fill = Color::white());

protected:
    bool hitTest(Point local, std::vector<Ref<DisplayObject>>& found) override;
};

// An open path through points in its own coordinates, with round ends and joins. It takes no touches.
class Line : public DisplayObject {
public:
    Line(std::vector<Point> points, double strokeWidth, Color color);

    const std::vector<Point>& points() const { return points_; }
    void append(Point point);
    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }

    std::optional<Box> localBounds() const override;
    bool hasOwnSize() const override { return false; }

protected:
    void draw(Painter& painter, const Placement& at) const override;
    bool hitTest(Point, std::vector<Ref<DisplayObject>>&) override { return false; }
    void release() override { points_ = {}; }

private:
    std::vector<Point> points_;
    double strokeWidth_;
    Color color_;
};

}  // namespace brimlake

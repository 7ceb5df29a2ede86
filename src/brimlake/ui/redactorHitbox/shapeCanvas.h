// A picture with the body that a polygon would give it in the game, and a handle on each vertex.
// Vertices are in the picture's own units, from its centre.
#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/physics/polygons.h"

namespace brimlake {

class ShapeCanvas {
public:
    // Each is given the vertex's index.
    struct Listeners {
        std::function<void(std::size_t)> pressed;
        std::function<void(std::size_t, Point to)> dragged;
        std::function<void(std::size_t)> released;
    };

    ShapeCanvas(Group& parent, double top, const Picture& picture, Listeners listeners);

    void setPicture(const Picture& picture);
    // What the picture covers.
    Box bounds() const { return *image_->localBounds(); }
    Point nearestWithin(Point vertex) const;

    void show(const Polygon& vertices, std::optional<std::size_t> chosen);

private:
    class BodyPreview;

    void addHandle();
    bool handleTouch(std::size_t index, const TouchEvent& event);

    Listeners listeners_;
    Ref<Group> group_;
    Ref<Image> image_;
    Ref<Rect> frame_;
    Ref<BodyPreview> preview_;
    std::vector<Ref<Circle>> handles_;
    std::optional<int> finger_;
    bool isDragging_ = false;
};

}  // namespace brimlake

/*
 * Shows a picture scaled to a fixed longer side, the body that a polygon gives, and a handle for
 * each vertex. Touches on a handle are turned into picture units and passed to the listeners, but
 * the canvas does not change the polygon or move the handle itself. The owner applies the change
 * and calls show again, which places the handles and rebuilds the body.
 */
#include "brimlake/ui/redactorHitbox/shapeCanvas.h"

#include "brimlake/settings/colors.h"
#include "brimlake/settings/settings.h"
#include "platform/physics/hitbox.h"

namespace brimlake {
namespace {

constexpr Color handleOutline = Color::hex(0x0080FF);
constexpr Color chosenHandle = Color::hex(0x00FF00);
constexpr Color bodyColor = Color::hex(0x00E04A);
constexpr double handleOutlineWidth = 5;
constexpr double frameWidth = 3;
constexpr double dragSlop = 20;

double longerSide() {
    return contentWidth / 1.8;
}

}  // namespace

class ShapeCanvas::BodyPreview : public DisplayObject {
public:
    void show(Hitbox hitbox) {
        hitbox_ = std::move(hitbox);
        // Asks for a redraw; without it the old body would stay on the screen.
        displayChanged = true;
    }

protected:
    void draw(Painter& painter, const Placement& at) const override { hitbox_.paint(painter, at, bodyColor); }

private:
    Hitbox hitbox_;
};

ShapeCanvas::ShapeCanvas(Group& parent, double top, const Picture& picture, Listeners listeners)
    : listeners_(std::move(listeners)),
      group_(parent.add<Group>()),
      image_(group_->add<Image>(picture)),
      frame_(group_->add<Rect>(0, 0, Color::clear())),
      preview_(group_->add<BodyPreview>()) {
    group_->setPosition(CENTER_X, top + longerSide() / 2);
    frame_->setOutline(frameWidth, colors::accent);
    setPicture(picture);
}

void ShapeCanvas::setPicture(const Picture& picture) {
    // With a longer side of 500, a picture of 250 by 100 gets scale 2 and a frame of 500 by 200.
    // The handles keep their places until the next show.
    const double scale = longerSide() / std::max(picture->width(), picture->height());
    image_->setPicture(picture);
    image_->setSize(picture->width(), picture->height());
    image_->setScale(scale);
    preview_->setScale(scale);
    // The frame is resized rather than scaled, which keeps its outline equally wide for every
    // picture.
    frame_->setSize(picture->width() * scale, picture->height() * scale);
}

Point ShapeCanvas::nearestWithin(Point vertex) const {
    const Box box = bounds();
    // For bounds of 250 by 100 about the centre, (200, 10) becomes (125, 10).
    return {std::clamp(vertex.x, box.left, box.right), std::clamp(vertex.y, box.top, box.bottom)};
}

void ShapeCanvas::show(const Polygon& vertices, std::optional<std::size_t> chosen) {
    while (handles_.size() < vertices.size()) addHandle();
    // Handles are added and removed at the end only, so the index that each one captured stays
    // equal to its place in handles_.
    for (; handles_.size() > vertices.size(); handles_.pop_back()) handles_.back()->remove();
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        // The group is not scaled, so picture units are multiplied by the image's scale here. With
        // no chosen vertex, the comparison below is false for each index.
        handles_[index]->setPosition(nearestWithin(vertices[index]) * image_->xScale());
        handles_[index]->setFill(index == chosen ? chosenHandle : colors::accent);
    }
    preview_->show(Hitbox::from({.paths = {vertices}}, bounds()));
}

void ShapeCanvas::addHandle() {
    const auto handle = group_->add<Circle>(contentWidth / 50);
    handle->setOutline(handleOutlineWidth, handleOutline);
    handle->onTouch([this, index = handles_.size()](const TouchEvent& event) { return handleTouch(index, event); });
    handles_.push_back(handle);
}

bool ShapeCanvas::handleTouch(std::size_t index, const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        // The latest finger to press a handle takes over; events from other fingers are refused
        // below, as are those that come when finger_ is empty.
        finger_ = event.id;
        isDragging_ = false;
        handles_[index]->takeFocus(event);
        handles_[index]->toFront();
        listeners_.pressed(index);
    } else if (event.id != finger_) {
        return false;
    } else if (event.isRelease()) {
        finger_.reset();
        listeners_.released(index);
    } else if (isDragging_ || event.driftedBeyond(dragSlop)) {
        isDragging_ = true;
        listeners_.dragged(index, nearestWithin(image_->stageToLocal(event.position())));
    }
    return true;
}

}  // namespace brimlake

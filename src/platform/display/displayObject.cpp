/*
 * Implements the parts of a display node that deal with the tree: bounds and transforms, removal,
 * touch and painting. Painting passes placements down from parent to child, while isShown() and
 * toStage() climb through parent_ instead. Removal goes through retire(), which cuts the node off
 * and hands it to the engine for later release, so code that is still running inside it keeps its
 * object.
 */
#include "platform/display/displayObject.h"

#include <utility>

#include "platform/engine.h"
#include "platform/render/painter.h"

namespace brimlake {

DisplayObject::~DisplayObject() = default;

bool DisplayObject::isShown() const {
    if (removed_ || !isVisible() || alpha() == 0) return false;
    return parent_ ? parent_->isShown() : this == stage().get();
}

std::optional<Box> DisplayObject::localBounds() const {
    return anchoredBox(size());
}

Box DisplayObject::anchoredBox(Size size) const {
    // The anchor is the local origin: with anchor 0.5, 0.5 a size of 100 by 40 spans -50, -20 to
    // 50, 20.
    const Point corner{-at_->anchorX * size.width, -at_->anchorY * size.height};
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

Box DisplayObject::boundsInParent() const {
    return toParent().map(localBounds().value_or(Box{}));
}

Box DisplayObject::boundsOnStage() const {
    return toStage().map(localBounds().value_or(Box{}));
}

Transform DisplayObject::toStage() const {
    return parent_ ? parent_->toStage() * toParent() : toParent();
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(shared_from_this());
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(shared_from_this(), 0);
}

void DisplayObject::remove() {
    if (removed_) return;
    const Ref<DisplayObject> self = shared_from_this();
    // Counted before retire(), which clears parent_.
    if (parent_) ++parent_->removedChildren_;
    retire();
    displayChanged = true;
}

void DisplayObject::retire() {
    // Set before the actions run, so one that calls remove() again returns at once, and one that
    // calls onRemoved() has its action run immediately instead of growing the list being walked.
    removed_ = true;
    parent_ = nullptr;
    const Ref<Extras> extras = std::move(extras_);
    if (extras) {
        for (const Action& action : extras->removalActions) action();
    }
    release();
    // Both the object and its state may be what is running right now.
    engine().releaseLater(shared_from_this());
    if (extras) engine().releaseLater(extras);
}

DisplayObject::Extras& DisplayObject::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void DisplayObject::onTouch(TouchListener listener) {
    if (!removed_) extras().touchListeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void DisplayObject::clearTouchListeners() {
    if (extras_) extras_->touchListeners.clear();
}

bool DisplayObject::deliverTouch(const TouchEvent& event) {
    if (!extras_) return false;
    // Walks a copy that shares the listeners, so one may add or clear listeners, itself included,
    // while it runs. Once none are left, because of a clear or a removal, the rest of the copy is
    // skipped.
    for (const auto& listener : std::vector(extras_->touchListeners)) {
        if (!hasTouchListeners()) break;
        if ((*listener)(event)) return true;
    }
    return false;
}

void DisplayObject::takeFocus(const TouchEvent& event) {
    input().setFocus(event.id, shared_from_this());
}

void DisplayObject::onRemoved(Action action) {
    if (removed_) return action();
    extras().removalActions.push_back(std::move(action));
}

void DisplayObject::holdAny(Ref<void> state) {
    // Even on a removed object the state goes to the engine, because hold() still returns a
    // reference to it.
    if (removed_) return engine().releaseLater(std::move(state));
    extras().state.push_back(std::move(state));
}

void DisplayObject::paint(Painter& painter, const Placement& parent) const {
    if (removed_ || !isVisible() || alpha() == 0) return;
    // Opacity multiplies down the tree: 0.5 inside 0.5 is drawn at 0.25.
    const Placement at{parent.toPixels * toParent(), parent.alpha * alpha()};
    if (coversNativeViews_) painter.coverNativeViews(at.toPixels.map(localBounds().value_or(Box{})));
    draw(painter, at);
}

bool DisplayObject::collectTouchable(Point point, std::vector<Ref<DisplayObject>>& found) {
    if (removed_ || !isVisible() || alpha() == 0 || !hitTest(toParent().inverse().map(point), found)) return false;
    // Added after hitTest() has appended its own finds, which keeps whatever lies deeper in the
    // tree ahead of this object. Without listeners it still answers true, as the point does lie on
    // it.
    if (hasTouchListeners()) found.push_back(shared_from_this());
    return true;
}

bool DisplayObject::hitTest(Point local, std::vector<Ref<DisplayObject>>&) {
    // Mapping puts the sides of a box of negative size in order.
    return Transform{}.map(localBounds().value_or(Box{})).contains(local);
}

}  // namespace brimlake

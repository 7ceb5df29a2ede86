/*
 * Holds the children of a display object and passes drawing, bounds and touches down to them. An
 * insert first refuses moves that would break the tree, then takes the object from its old parent
 * and links it here. Removed children may linger in the list until children() sweeps them out, so
 * drawing, bounds and touches read it through that call. Container narrows drawing and touches to
 * its own box.
 */
#include "platform/display/group.h"

#include <ranges>
#include <utility>

#include "platform/render/painter.h"

namespace brimlake {

namespace {

// Walking the tree recurses, so a game must not be able to nest groups without end.
constexpr int deepestNesting = 256;

int depthOf(const DisplayObject& object) {
    int depth = 0;
    for (const DisplayObject* above = object.parent(); above; above = above->parent()) ++depth;
    return depth;
}

int heightOf(const DisplayObject& object) {
    int height = 0;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) height = std::max(height, heightOf(*child) + 1);
    }
    return height;
}

}  // namespace

Group::~Group() {
    // A child can outlive the group through another Ref, and its plain parent pointer would then
    // dangle.
    for (const auto& child : children_) {
        if (child->parent_ == this) child->parent_ = nullptr;
    }
}

void Group::insert(const Ref<DisplayObject>& object) {
    insert(object, static_cast<std::size_t>(-1));
}

void Group::insert(const Ref<DisplayObject>& object, std::size_t index) {
    if (object->isRemoved() || isWithin(*object)) return;
    if (isRemoved()) return object->remove();
    // A group at depth 255 takes a lone object (255 + 0) but not a group with a child (255 + 1). A
    // refused object stays in its old parent, as nothing has been touched yet.
    if (object->parent_ != this && depthOf(*this) + heightOf(*object) >= deepestNesting) return;

    Ref<DisplayObject> moved = object;  // `object` may refer to the very slot that is about to go
    if (moved->parent_) moved->parent_->detach(*moved);
    moved->parent_ = this;
    // Appending needs no sweep until the dead outnumber the living.
    if (index < children_.size() || 2 * removedChildren_ > children_.size()) children();
    // The index counts what is left after the detach: moving A of A, B, C to index 2 gives B, C,
    // A. The huge index of an append is cut to the end.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(moved));
    displayChanged = true;
}

const std::vector<Ref<DisplayObject>>& Group::children() const {
    if (std::exchange(removedChildren_, 0) > 0) {
        std::erase_if(children_, [](const auto& child) { return child->isRemoved(); });
    }
    return children_;
}

void Group::removeChildren() {
    // A copy, because removing a child may change the list during the loop.
    const std::vector doomed = children();
    for (const auto& child : std::views::reverse(doomed)) child->remove();
}

std::optional<Box> Group::localBounds() const {
    std::optional<Box> bounds;
    for (const auto& child : children()) {
        if (const auto local = child->localBounds()) {
            const Box box = child->toParent().map(*local);
            bounds = bounds ? bounds->united(box) : box;
        }
    }
    return bounds;
}

void Group::draw(Painter& painter, const Placement& at) const {
    for (const auto& child : children()) child->paint(painter, at);
}

bool Group::hitTest(Point local, std::vector<Ref<DisplayObject>>& found) {
    bool isHit = false;
    // No early exit: `|=` asks the lower children too, so `found` is filled from the top down.
    for (const auto& child : std::views::reverse(children())) isHit |= child->collectTouchable(local, found);
    return isHit;
}

void Group::release() {
    removeChildren();
    children_ = {};
    removedChildren_ = 0;
}

bool Group::isWithin(const DisplayObject& object) const {
    return this == &object || (parent() && parent()->isWithin(object));
}

void Group::detach(DisplayObject& child) {
    // From the top: an object is most often moved just after it was made.
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](auto& each) { return each.get() == &child; });
    // The child must be in the list. A reverse iterator's base lies one past its element, hence
    // the step before the erase.
    children_.erase(std::next(found).base());
}

Container::Container(double width, double height) {
    DisplayObject::setSize(width, height);
}

void Container::draw(Painter& painter, const Placement& at) const {
    const Box outer = painter.clip();
    painter.setClip(outer.intersected(at.toPixels.map(anchoredBox(size()))));
    if (!painter.clip().isEmpty()) Group::draw(painter, at);
    // Siblings drawn next need the outer clip back.
    painter.setClip(outer);
}

bool Container::hitTest(Point local, std::vector<Ref<DisplayObject>>& found) {
    return anchoredBox(size()).contains(local) && Group::hitTest(local, found);
}

}  // namespace brimlake

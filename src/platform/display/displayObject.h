// The base of everything on screen: a node of the retained tree, held through `Ref` handles.
// A removed object gives up its picture, listeners and state; handles to it stay valid and inert.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/placement.h"
#include "platform/input/events.h"

namespace brimlake {

class DisplayObject;
class Group;
class Painter;
struct Placement;

template <typename T>
using Ref = std::shared_ptr<T>;

using Action = std::function<void()>;
// Answers true when it has handled the touch.
using TouchListener = std::function<bool(const TouchEvent&)>;

// Set whenever something visible changes, so that an unchanged screen is not drawn again.
inline bool displayChanged = true;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // The place of the anchor point in the parent.
    double x() const { return at_->x; }
    double y() const { return at_->y; }
    Point position() const { return {at_->x, at_->y}; }
    void setX(double x) { place(at_->x, x); }
    void setY(double y) { place(at_->y, y); }
    void setPosition(double x, double y) { place(at_->x, at_->y, x, y); }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void translate(double dx, double dy) { setPosition(x() + dx, y() + dy); }

    double rotation() const { return at_->rotation; }
    void setRotation(double degrees) { place(at_->rotation, degrees); }
    double xScale() const { return at_->xScale; }
    double yScale() const { return at_->yScale; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double xScale, double yScale) { place(at_->xScale, at_->yScale, xScale, yScale); }

    // Kept within 0..1. An object at opacity 0, like a hidden one, takes no touches.
    double alpha() const { return at_->alpha; }
    void setAlpha(double alpha) { place(at_->alpha, alpha > 0 ? std::min(alpha, 1.0) : 0.0); }
    bool isVisible() const { return at_->isVisible != 0; }
    void setVisible(bool visible) { place(at_->isVisible, visible ? 1 : 0); }
    // Visible and not at opacity 0, like all its ancestors, and on the stage.
    bool isShown() const;

    // Fractions of the size; the centre by default. A plain group has no anchor.
    Point anchor() const { return {at_->anchorX, at_->anchorY}; }
    void setAnchor(double x, double y) { place(at_->anchorX, at_->anchorY, x, y); }

    // Before scaling and rotation. A plain group measures its children and cannot be resized.
    double width() const { return localBounds().value_or(Box{}).width(); }
    double height() const { return localBounds().value_or(Box{}).height(); }
    virtual void setSize(double width, double height) { place(at_->width, at_->height, width, height); }
    void setWidth(double width) { setSize(width, height()); }
    void setHeight(double height) { setSize(width(), height); }
    // Whether the width and height are the size that was set, rather than measured from content.
    virtual bool hasOwnSize() const { return true; }

    // Nothing for an empty group.
    virtual std::optional<Box> localBounds() const;
    Box boundsInParent() const;
    Box boundsOnStage() const;
    Transform toParent() const { return Transform::placed(position(), at_->rotation, at_->xScale, at_->yScale); }
    Transform toStage() const;
    Point localToStage(Point point) const { return toStage().map(point); }
    Point stageToLocal(Point point) const { return toStage().inverse().map(point); }

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    // Takes the object and its descendants off the screen for good. Safe inside any listener, and safe to repeat.
    void remove();
    bool isRemoved() const { return removed_; }

    // Listeners are asked in the order added, until one handles the touch.
    void onTouch(TouchListener listener);
    void clearTouchListeners();
    bool hasTouchListeners() const { return extras_ && !extras_->touchListeners.empty(); }
    bool deliverTouch(const TouchEvent& event);
    // Gets the rest of this touch, wherever it goes.
    void takeFocus(const TouchEvent& event);

    // Runs at once when the object is removed.
    void onRemoved(Action action);

    // Makes state that lives until the object has been removed and the event being dispatched is over, so a listener
    // that removes its own screen may still finish its work.
    template <typename State, typename... Arguments>
    State& keep(Arguments&&... arguments) {
        return hold(std::make_shared<State>(std::forward<Arguments>(arguments)...));
    }
    template <typename State>
    State& hold(std::shared_ptr<State> state) {
        holdAny(state);
        return *state;
    }

    // At most one at a time; null for none. The tag is the watch's own, for finding its copy.
    void watchPlacement(PlacementWatch* watch, std::uint32_t tag = 0) {
        watch_ = watch;
        watchTag_ = tag;
    }
    PlacementWatch* placementWatch() const { return watch_; }
    std::uint32_t placementTag() const { return watchTag_; }
    const PlacementRecord& placement() const { return *at_; }
    // From now on the placement is read and written in `record`, which must hold it already and stay where it is until
    // another is given. Null brings it back into the object, copied from the record that held it.
    void keepPlacementIn(PlacementRecord* record) {
        if (!record) own_ = *at_;
        at_ = record ? record : &own_;
    }

    // For dimmers and menus: native views that were added before this object are hidden where it overlaps them.
    void setCoversNativeViews(bool covers) { change(coversNativeViews_, covers); }

    // Draws the object, if it is shown, given where its parent is drawn.
    void paint(Painter& painter, const Placement& parent) const;
    // Appends the objects with touch listeners under the point (in the parent's coordinates), topmost first, and
    // tells whether the object lies under it at all.
    bool collectTouchable(Point point, std::vector<Ref<DisplayObject>>& found);
    // Answers true when the object scrolls.
    virtual bool scrollByWheel(double /*distance*/) { return false; }

protected:
    virtual void draw(Painter& painter, const Placement& at) const = 0;
    virtual bool hitTest(Point local, std::vector<Ref<DisplayObject>>& found);
    // Frees what the object holds, on removal.
    virtual void release() {}

    Size size() const { return {at_->width, at_->height}; }
    Box anchoredBox(Size size) const;

    template <typename T>
    void change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return;
        field = value;
        displayChanged = true;
    }
    template <typename T>
    void place(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return;
        field = value;
        announcePlacement();
    }
    void place(double& first, double& second, double firstValue, double secondValue) {
        if (first == firstValue && second == secondValue) return;
        first = firstValue;
        second = secondValue;
        announcePlacement();
    }
    void announcePlacement() {
        displayChanged = true;
        if (watch_) watch_->placementChanged(*this);
    }

private:
    friend class Group;

    // Most objects need none of these.
    struct Extras {
        std::vector<Ref<TouchListener>> touchListeners;
        std::vector<Action> removalActions;
        std::vector<Ref<void>> state;
    };

    Extras& extras();
    void holdAny(Ref<void> state);
    void retire();

    Group* parent_ = nullptr;
    PlacementRecord own_;
    PlacementRecord* at_ = &own_;
    bool removed_ = false;
    bool coversNativeViews_ = false;
    std::uint32_t watchTag_ = 0;
    PlacementWatch* watch_ = nullptr;
    std::unique_ptr<Extras> extras_;
};

// Wraps a late callback (a picker's, a download's) so that it does nothing once `owner` has been removed.
template <typename Callback>
auto whileAlive(const Ref<DisplayObject>& owner, Callback callback) {
    return [owner = std::weak_ptr(owner), callback = std::move(callback)](auto&&... arguments) {
        const auto alive = owner.lock();
        if (alive && !alive->isRemoved()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace brimlake

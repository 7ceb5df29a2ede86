// A clipped, scrolling area with inertia, bounce and wheel support. Its position is its top left corner.
#pragma once

#include "platform/core/signal.h"
#include "platform/display/group.h"

namespace brimlake {

class Rect;

enum class ScrollAxis { vertical, horizontal };

struct ScrollOptions {
    ScrollAxis axis = ScrollAxis::vertical;
    bool bounce = false;
    bool scrollBar = true;
};

class ScrollView : public Container {
public:
    ScrollView(double width, double height, const ScrollOptions& options = {});

    // What scrolls. Its origin is the view's top left corner at offset 0.
    const Ref<Group>& content() const { return content_; }

    // How long the content is along the axis. Until it is set, the content is measured. Setting it clamps the offset.
    double scrollLength() const;
    void setScrollLength(double length);

    // The content's position along the axis: 0 at the start, negative further on.
    double offset() const;
    // Jumps, within the scrollable range, and stops any glide.
    void scrollTo(double offset);
    // The same without the range check, for a caller with a range of its own.
    void scrollToUnclamped(double offset);

    // Hand-over: the view scrolls with the rest of this touch, and whoever had it hears no more of it.
    void takeTouch(const TouchEvent& event);

    // Called whenever the offset or the view's size changes, so that a long list can build only what is in view.
    void onScroll(Action action) { scrollListeners_.push_back(std::move(action)); }

    bool isMoving() const { return dragging_ || gliding_ != nullptr; }

    void setSize(double width, double height) override;
    bool scrollByWheel(double distance) override;

protected:
    void draw(Painter& painter, const Placement& at) const override;
    void release() override;

private:
    bool handleTouch(const TouchEvent& event);
    void drag(double finger);
    void glide();
    void moveContent(double offset);
    void notifyScroll();
    double along(Point point) const;
    double viewLength() const;
    double clamped(double offset) const;

    ScrollOptions options_;
    Ref<Rect> surface_;
    Ref<Group> content_;
    std::optional<double> scrollLength_;
    std::vector<Action> scrollListeners_;
    Subscription gliding_;
    bool dragging_ = false;
    double lastFinger_ = 0;
    double lastMoveTime_ = 0;
    double velocity_ = 0;  // units a millisecond
};

}  // namespace brimlake

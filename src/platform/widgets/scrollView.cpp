/*
 * Scrolls a group of content along one axis, by finger, wheel or code. A touch begins a drag,
 * which follows the finger and keeps a running speed; letting go subscribes a glide to the
 * engine's simulation, which slows down and ends its own subscription. Both move the content
 * through one method, which tells the listeners when the offset really changes.
 */
#include "platform/widgets/scrollView.h"

#include "platform/display/shapes.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "platform/render/painter.h"

namespace brimlake {

namespace {

constexpr double speedKeptEachFrame = 0.95;
constexpr double speedKeptBeyondEnd = 0.5;
// What a glide step leaves of the distance beyond an end: 20 units become 16.
constexpr double overshootKeptEachFrame = 0.8;
constexpr double dragShareBeyondEnd = 0.4;
constexpr double slowestSpeed = 0.02;  // units a millisecond
constexpr double fastestSpeed = 8;
// A finger that has rested for this long before it lifts throws nothing.
constexpr double restMs = 80;

constexpr double barThickness = 6;
constexpr double shortestBar = 48;
constexpr Color barColor = Color::white().withAlpha(0.3);

}  // namespace

ScrollView::ScrollView(double width, double height, const ScrollOptions& options)
    : Container(width, height), options_(options) {
    setAnchor(0, 0);
    // The surface lies beneath the content, so the view gets only the touches that nothing in it wants.
    surface_ = add<Rect>(width, height, Color::clear());
    surface_->setAnchor(0, 0);
    surface_->onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    content_ = add<Group>();
}

double ScrollView::scrollLength() const {
    if (scrollLength_) return *scrollLength_;
    // Content without bounds measures as length 0.
    const Box bounds = content_->localBounds().value_or(Box{});
    return along({bounds.right, bounds.bottom});
}

void ScrollView::setScrollLength(double length) {
    change(scrollLength_, length);
    // A running drag is left alone, since it applies the new range at its next move.
    if (!dragging_) moveContent(clamped(offset()));
}

double ScrollView::offset() const {
    return along(content_->position());
}

void ScrollView::scrollTo(double offset) {
    scrollToUnclamped(clamped(offset));
}

void ScrollView::scrollToUnclamped(double offset) {
    gliding_.reset();
    moveContent(offset);
}

void ScrollView::takeTouch(const TouchEvent& event) {
    // A release would set the drag going with no later event to end it.
    if (event.isRelease()) return;
    surface_->takeFocus(event);
    gliding_.reset();
    dragging_ = true;
    lastFinger_ = along(stageToLocal(event.position()));
    lastMoveTime_ = host().now();
    velocity_ = 0;
}

void ScrollView::setSize(double width, double height) {
    Container::setSize(width, height);
    surface_->setSize(width, height);
    moveContent(clamped(offset()));
    // Moving the content is silent when the offset stays the same, so the new size is announced
    // separately.
    notifyScroll();
}

bool ScrollView::scrollByWheel(double distance) {
    if (scrollLength() <= viewLength()) return false;
    scrollTo(offset() + distance);
    return true;
}

bool ScrollView::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        takeTouch(event);
    } else if (dragging_ && event.phase == TouchPhase::moved) {
        drag(along(stageToLocal(event.position())));
    } else if (dragging_) {
        dragging_ = false;
        if (host().now() - lastMoveTime_ > restMs) velocity_ = 0;
        // The glide starts even at speed 0, because it is also what brings content back from
        // beyond an end.
        gliding_ = engine().simulation.listen([this] { glide(); });
    }
    return true;
}

void ScrollView::drag(double finger) {
    const double distance = finger - lastFinger_;
    // Two reports can carry the same time; counting at least 1 ms avoids a division by zero.
    const double elapsed = std::max(host().now() - lastMoveTime_, 1.0);
    // A mouse reports far more often than a finger, so each report weighs by the time that it covers.
    const double weight = std::min(elapsed / (2 * frameMs), 1.0);
    // A report after 8.3 ms weighs about 0.25, so a speed of 1 that meets a measured 3 becomes
    // 1.5. After two frames or more the new speed replaces the old.
    velocity_ = std::clamp(std::lerp(velocity_, distance / elapsed, weight), -fastestSpeed, fastestSpeed);
    lastFinger_ = finger;
    lastMoveTime_ = host().now();

    const double wanted = offset() + distance;
    const double inRange = clamped(wanted);
    // Beyond an end with bounce, the content follows only in part: 10 units of finger move it 4.
    moveContent(wanted == inRange || !options_.bounce ? inRange : offset() + distance * dragShareBeyondEnd);
}

void ScrollView::glide() {
    // Each call counts as one frame, whatever time has really passed.
    const double wanted = offset() + velocity_ * frameMs;
    const double inRange = clamped(wanted);
    const double overshoot = options_.bounce ? (wanted - inRange) * overshootKeptEachFrame : 0;
    velocity_ *= wanted == inRange ? speedKeptEachFrame : speedKeptBeyondEnd;
    // Speed and overshoot must both be small, or a glide would stop while still visibly beyond the
    // end. The content then lands exactly in range.
    if (std::abs(velocity_) < slowestSpeed && std::abs(overshoot) < 0.5) return scrollToUnclamped(inRange);
    moveContent(inRange + overshoot);
}

void ScrollView::moveContent(double offset) {
    if (offset == this->offset()) return;
    content_->setPosition(options_.axis == ScrollAxis::vertical ? Point{0, offset} : Point{offset, 0});
    notifyScroll();
}

void ScrollView::notifyScroll() {
    // The loop runs over a copy, since a listener may add another or cause the list to be cleared.
    for (const Action& listener : std::vector(scrollListeners_)) listener();
}

double ScrollView::along(Point point) const {
    return options_.axis == ScrollAxis::vertical ? point.y : point.x;
}

double ScrollView::viewLength() const {
    return along({size().width, size().height});
}

double ScrollView::clamped(double offset) const {
    // A view of 400 and content of 1000 allow -600 to 0. For content shorter than the view the
    // lower bound would be positive, above the upper one, which std::clamp does not permit, so it
    // is held at 0.
    return std::clamp(offset, std::min(viewLength() - scrollLength(), 0.0), 0.0);
}

void ScrollView::draw(Painter& painter, const Placement& at) const {
    Container::draw(painter, at);
    if (!options_.scrollBar) return;
    const double view = viewLength(), total = scrollLength();
    if (total <= view + 1) return;

    // A view of 400 over 1000 gives a bar of 160; over 10000 it would be 16 and is raised to 48.
    // The last bound matters for a view shorter than that.
    const double length = std::min(std::max(view * view / total, shortestBar), view);
    // At offset -300 in the first case the bar starts at 120. The clamp keeps it inside the view
    // while the content overshoots.
    const double start = (view - length) * std::clamp(-offset() / (total - view), 0.0, 1.0);
    const auto [width, height] = size();
    const Box bar = options_.axis == ScrollAxis::vertical ? Box{width - barThickness, start, width, start + length}
                                                          : Box{start, height - barThickness, start + length, height};
    painter.roundedBox(at, bar, barThickness / 2, 0, barColor);
}

void ScrollView::release() {
    // The glide's callback holds a bare pointer to this view, so it must be gone before the view
    // is.
    gliding_.reset();
    scrollListeners_.clear();
    Container::release();
}

}  // namespace brimlake

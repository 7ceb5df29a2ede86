#include "platform/display/nativeView.h"

#include "platform/render/painter.h"

namespace brimlake {

namespace {

std::vector<NativeView*> allViews;
bool isDrawingWindow = false;

}  // namespace

NativeView::NativeView(double width, double height) {
    DisplayObject::setSize(width, height);
    allViews.push_back(this);
}

NativeView::~NativeView() {
    std::erase(allViews, this);
}

void NativeView::beginFrame() {
    isDrawingWindow = true;
    for (NativeView* view : allViews) view->wanted_.reset();
}

void NativeView::endFrame() {
    isDrawingWindow = false;
    // Hiding a control moves the keyboard focus, and a listener of that may remove views.
    std::vector<Ref<NativeView>> moved;
    for (NativeView* view : allViews) {
        if (view->wanted_ != view->applied_)
            moved.push_back(std::static_pointer_cast<NativeView>(view->shared_from_this()));
    }
    for (const auto& view : moved) {
        if (view->wanted_.has_value() != view->applied_.has_value()) displayChanged = true;  // for the stand-in
        view->applied_ = view->wanted_;
        if (!view->isRemoved()) view->placeControl(view->applied_);
    }
}

void NativeView::draw(Painter& painter, const Placement& at) const {
    // No window system can place a control that is larger.
    constexpr double longestSide = 16384;
    const Box box = at.toPixels.map(anchoredBox(size()));
    if (!isDrawingWindow) return drawStandIn(painter, at);

    const auto hide = [this] { wanted_.reset(); };
    if (box.overlaps(painter.clip()) && std::max(box.width(), box.height()) < longestSide) {
        wanted_ = NativePlacement{box, painter.clip(), at.toPixels.yScale(), at.alpha};
        painter.noteNativeView(box, hide);
    }
    // Where the picture leaves out what shows of a control, the control takes no presses either: a control that the
    // host shows floats above the picture, the others are drawn.
    if (!isControlOnScreen()) return painter.drawWatched([&] { drawStandIn(painter, at); }, hide);
    drawStandIn(painter, at);
    painter.drawOnTop([this, &painter, at] { drawAtRest(painter, at); }, hide);
}

bool NativeView::isControlOnScreen() const {
    return isDrawingWindow && applied_;
}

}  // namespace brimlake

#include "platform/display/nativeView.h"

namespace brimlake {

namespace {

std::vector<NativeView*> allViews;
bool isDrawingWindow = false;
int placedInFrame = 0;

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
    placedInFrame = 0;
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

NativeView::Upright NativeView::upright(const Placement& at) const {
    const Box box = anchoredBox(size());
    const Point centre = box.centre();
    const double scale = at.toPixels.yScale();
    const double halfWidth = scale > 0 ? box.width() / 2 * at.toPixels.xScale() / scale : 0;
    const Point onTarget = at.toPixels.map(centre);
    const Transform toPixels{
        .a = scale, .d = scale, .tx = onTarget.x - scale * centre.x, .ty = onTarget.y - scale * centre.y};
    return {{toPixels, at.alpha}, {centre.x - halfWidth, box.top, centre.x + halfWidth, box.bottom}};
}

void NativeView::draw(Painter& painter, const Placement& at) const {
    // No window system can place a control that is larger.
    constexpr double longestSide = 16384;
    const Upright place = upright(at);
    const Box box = place.at.toPixels.map(place.box);
    if (!isDrawingWindow) return drawStandIn(painter, place);

    const auto hide = [this] { wanted_.reset(); };
    if (box.overlaps(painter.clip()) && std::max(box.width(), box.height()) < longestSide) {
        wanted_ = NativePlacement{box, painter.clip(), place.at.toPixels.yScale(), at.alpha, placedInFrame++};
        painter.noteNativeView(box, hide);
    }
    // Where the picture leaves out what shows of a control, the control takes no presses either: a control that the
    // host shows floats above the picture, the others are drawn.
    if (!isControlOnScreen()) return painter.drawWatched([&] { drawStandIn(painter, place); }, hide);
    drawStandIn(painter, place);
    painter.drawOnTop([this, &painter, place] { drawAtRest(painter, place); }, hide);
}

bool NativeView::isControlOnScreen() const {
    return isDrawingWindow && applied_;
}

}  // namespace brimlake

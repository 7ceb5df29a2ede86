#include "platform/display/stage.h"

#include "platform/display/nativeView.h"
#include "platform/host.h"
#include "platform/render/painter.h"
#include "platform/render/rasterizer.h"

namespace brimlake {

Stage::Stage(Size portraitSize) : portraitSize_(portraitSize) {}

Size Stage::contentSize() const {
    return orientation_ == Orientation::portrait ? portraitSize_ : Size{portraitSize_.height, portraitSize_.width};
}

void Stage::lockOrientation(Orientation orientation) {
    change(orientation_, orientation);
    host().setOrientation(orientation);
}

Transform Stage::letterbox(Size pixels) const {
    const Size content = contentSize();
    // The tighter side decides: content of 720 by 1280 in 1080 by 2400 pixels gets scale 1.5 and
    // bars of 240 above and below.
    const double scale = std::min(pixels.width / content.width, pixels.height / content.height);
    const Point margin{pixels.width - content.width * scale, pixels.height - content.height * scale};
    return Transform::placed({std::round(margin.x / 2), std::round(margin.y / 2)}, 0, scale, scale);
}

void Stage::drawFrame(DrawList& list) {
    // Cleared before painting, because texts and native views may set it again during the frame to
    // ask for another.
    displayChanged = false;
    const Placement at{letterbox({double(list.width), double(list.height)})};
    const Box content{0, 0, contentSize().width, contentSize().height};
    Painter painter(list, at.toPixels.map(content), wireframe_);
    const Box whole = painter.clip();
    painter.setClip(at.toPixels.map(content));

    const bool hasBars = painter.clip() != whole && !wireframe_;
    list.background = hasBars ? Color::black() : background_;
    if (hasBars) painter.fillGround(at, content, background_);

    NativeView::beginFrame();
    paint(painter, at);
    painter.finish();
    // Comes after painting, since placing controls may run listeners that remove views.
    NativeView::endFrame();
}

Color Stage::sampleColor(Point point) const {
    // Floor picks the unit square around the point, below zero too: -0.3 gives -1.
    const Point corner{std::floor(point.x), std::floor(point.y)};
    return capture(*this, {corner.x, corner.y, corner.x + 1, corner.y + 1}, background_).at(0, 0).color();
}

Bitmap Stage::capture(const DisplayObject& object, const Box& area, Color background) const {
    constexpr double longestSide = 4096;
    // At least one pixel, even for an empty area. Past 4096 the picture is cut off, not scaled
    // down.
    const auto side = [&](double length) { return length >= 1 ? int(std::min(std::round(length), longestSide)) : 1; };
    DrawList list{.width = side(area.width()), .height = side(area.height()), .background = background};
    const Transform toArea{.tx = -area.left, .ty = -area.top};
    Painter painter(list, toArea.map(Box{0, 0, contentSize().width, contentSize().height}));
    // The parent's transform puts the object where it stands on the stage, then the area's corner
    // moves to 0, 0.
    object.paint(painter, {object.parent() ? toArea * object.parent()->toStage() : toArea});
    painter.finish();
    return rasterize(list);
}

}  // namespace brimlake

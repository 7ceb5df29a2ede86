#include "platform/display/text.h"

#include <utility>

#include "platform/render/painter.h"

namespace brimlake {

namespace {

// A raster made for a nearby scale is reused while a text grows or shrinks, and redone once the scale holds still.
constexpr double toleratedZoom = 1.5;
// Of a long text, only what is in view and this many pixels around it are rasterised.
constexpr double pixelsAhead = 512;

// A game can ask for a thousand texts that each fill the screen, all within one frame. Beyond this they stay undrawn.
constexpr std::size_t mostRasterPixels = 128 << 20;
// Drawing cannot be interrupted, so texts that would make one frame last for seconds wait for the next.
constexpr std::size_t mostWorkInAFrame = 300'000;
constexpr std::size_t pixelsWorthAByte = 50;

std::size_t rasterPixels = 0;

bool hasTimeFor(Painter& painter, const std::string& text) {
    if (painter.textWork > mostWorkInAFrame) {
        displayChanged = true;
        return false;
    }
    painter.textWork += text.size();
    return true;
}

std::size_t pixelsOf(const TextPicture& raster) {
    return raster.picture ? static_cast<std::size_t>(raster.picture->width()) * raster.picture->height() : 0;
}

bool covers(const Box& outer, const Box& inner) {
    const Box roomy = outer.grownBy(1e-6);
    return roomy.contains({inner.left, inner.top}) && roomy.contains({inner.right, inner.bottom});
}

}  // namespace

Text::Text(std::string text, const TextStyle& style, Color color)
    : text_(std::move(text)), style_(style), color_(color) {}

Text::~Text() {
    setRaster({});
}

void Text::setRaster(TextPicture raster) const {
    rasterPixels = rasterPixels - pixelsOf(raster_) + pixelsOf(raster);
    raster_ = std::move(raster);
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    forgetLayout();
}

void Text::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    forgetLayout();
}

void Text::setSize(double width, double height) {
    TextStyle boxed = style_;
    boxed.width = width;
    boxed.height = height;
    setStyle(boxed);
}

std::optional<Box> Text::localBounds() const {
    const bool isBoxed = style_.width > 0 && style_.height > 0;
    return anchoredBox(isBoxed ? Size{style_.width, style_.height} : metrics().size);
}

void Text::forgetLayout() {
    metrics_.reset();
    setRaster({});
    displayChanged = true;
}

const TextMetrics& Text::metrics() const {
    if (!metrics_) metrics_ = measureText(text_, style_);
    return *metrics_;
}

void Text::draw(Painter& painter, const Placement& at) const {
    if (text_.empty() || (!metrics_ && !hasTimeFor(painter, text_))) return;
    const Box box = *localBounds();
    Placement corner{at.toPixels * Transform{.tx = box.left, .ty = box.top}, at.alpha};
    if (corner.toPixels.isUpright()) {  // whole pixels keep the glyphs sharp
        corner.toPixels.tx = std::round(corner.toPixels.tx);
        corner.toPixels.ty = std::round(corner.toPixels.ty);
    }
    const Box ink = Box{0, 0, box.width(), box.height()}.grownBy(style_.size / 5);
    if (!corner.toPixels.map(ink).overlaps(painter.clip())) {
        setRaster({});
        return painter.passOver(corner, ink);
    }

    const double scale = std::max(corner.toPixels.xScale(), corner.toPixels.yScale());
    const Box inView = ink.intersected(corner.toPixels.inverse().map(painter.clip()));
    const double zoom = scale / rasterScale_;
    const bool isSharp = std::abs(zoom - 1) < 1e-6;
    const bool isChanging =
        std::exchange(lastScale_, scale) != scale && zoom < toleratedZoom && zoom > 1 / toleratedZoom;
    if (!raster_.picture || !covers(raster_.box, inView) || !(isSharp || isChanging)) {
        setRaster({});
        if (rasterPixels > mostRasterPixels || !hasTimeFor(painter, text_)) return;
        setRaster(rasterizeText(text_, style_, scale, ink.intersected(inView.grownBy(pixelsAhead / scale))));
        rasterScale_ = scale;
        painter.textWork += pixelsOf(raster_) / pixelsWorthAByte;
    } else if (!isSharp) {
        displayChanged = true;
    }
    // A colour sample rasterises only what lies around its pixel, and counts the text as the window does.
    if (raster_.picture)
        painter.picture(corner, raster_.box, raster_.picture, {.tint = color_, .smooth = true, .whole = ink});
}

}  // namespace brimlake

/*
 * Converts between colours and premultiplied pixels, and makes half-size copies of bitmaps. A copy
 * is a bitmap too, so it can be halved in turn.
 */
#include "platform/render/bitmap.h"

namespace brimlake {

namespace {

// NaN counts as 0.
float unit(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;
}

std::uint8_t toByte(float value) {
    // Expects 0 to 1 and rounds to the nearest: 0.5 gives 128.
    return static_cast<std::uint8_t>(value * 255 + 0.5f);
}

}  // namespace

Pixel Pixel::from(Color color) {
    const float alpha = unit(color.alpha);
    return {toByte(unit(color.red) * alpha), toByte(unit(color.green) * alpha), toByte(unit(color.blue) * alpha),
            toByte(alpha)};
}

Color Pixel::color() const {
    // Nothing is left of the colour at alpha 0, and dividing by it must be avoided.
    if (alpha == 0) return Color::clear();
    const float opacity = alpha;
    return {red / opacity, green / opacity, blue / opacity, opacity / 255};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

const Picture& Bitmap::halved() const {
    // The copy is never remade, so the pixels must not change once it exists.
    if (halved_) return halved_;
    // Odd sizes round up: 5 columns become 3, and the last averages column 4 with itself.
    auto half = std::make_shared<Bitmap>((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half->height_; ++y) {
        for (int x = 0; x < half->width_; ++x) {
            const int right = std::min(2 * x + 1, width_ - 1);
            const int below = std::min(2 * y + 1, height_ - 1);
            const Pixel a = at(2 * x, 2 * y), b = at(right, 2 * y), c = at(2 * x, below), d = at(right, below);
            const auto mean = [&](std::uint8_t Pixel::*part) {
                // Adding 2 rounds to the nearest: 255, 0, 0 and 0 give 64.
                return static_cast<std::uint8_t>((a.*part + b.*part + c.*part + d.*part + 2) / 4);
            };
            half->at(x, y) = {mean(&Pixel::red), mean(&Pixel::green), mean(&Pixel::blue), mean(&Pixel::alpha)};
        }
    }
    return halved_ = std::move(half);
}

}  // namespace brimlake

// Pixels in memory, and their file forms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/geometry.h"

namespace brimlake {

// Colour components are premultiplied by alpha.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    static Pixel from(Color color);
    Color color() const;

    friend bool operator==(Pixel, Pixel) = default;
};

class Bitmap {
public:
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // Rows from the top, without padding.
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    // The same picture at half the size, made on first use.
    const std::shared_ptr<const Bitmap>& halved() const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    mutable std::shared_ptr<const Bitmap> halved_;
};

// A shared bitmap never changes, so a renderer may keep a texture for it for as long as it lives.
using Picture = std::shared_ptr<const Bitmap>;

// Recognises PNG, JPEG and GIF by content. Null for anything else.
Picture decodePicture(std::string_view bytes);

std::string encodePng(const Bitmap& bitmap);

// A file is decoded once while its picture is in use, and again when it is rewritten.
// Null when it is missing, unreadable or no picture.
Picture loadPicture(const FilePath& file);

}  // namespace brimlake

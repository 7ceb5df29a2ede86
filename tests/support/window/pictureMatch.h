// Comparing pictures that were drawn by different means.
#pragma once

#include <cstdlib>

#include "platform/render/bitmap.h"

namespace brimlake {

// The largest difference of one colour component.
inline int pixelDistance(Pixel a, Pixel b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// The share of pixels that are further apart than `tolerance`; 1 for pictures of different sizes.
double differingShare(const Bitmap& a, const Bitmap& b, int tolerance);

}  // namespace brimlake

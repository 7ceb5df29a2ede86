/*
 * Compares two bitmaps pixel by pixel and counts those too far apart.
 */
#include "support/window/pictureMatch.h"

namespace brimlake {

double differingShare(const Bitmap& a, const Bitmap& b, int tolerance) {
    if (a.width() != b.width() || a.height() != b.height()) return 1;
    const int count = a.width() * a.height();
    int differing = 0;
    // Strictly beyond the tolerance: at 8, a distance of 8 matches.
    for (int i = 0; i < count; ++i) differing += pixelDistance(a.data()[i], b.data()[i]) > tolerance;
    return static_cast<double>(differing) / count;
}

}  // namespace brimlake

// Bitmaps to and from the toolkit's images, for the platform's own use.
#pragma once

#include <QImage>

#include "platform/render/bitmap.h"

namespace brimlake {

// Shares the bitmap's pixels, so it must not outlive them.
QImage viewAsImage(Bitmap& bitmap);

// Null for a null image.
Picture toPicture(QImage image);

}  // namespace brimlake

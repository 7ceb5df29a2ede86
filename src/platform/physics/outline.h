// Traces the edge of what a picture shows.
#pragma once

#include "platform/physics/polygons.h"
#include "platform/render/bitmap.h"

namespace brimlake {

// One path around each sizeable patch of visible pixels, largest first, in pixels from the picture's centre. A path
// strays from the true edge by about a quarter of `coarseness`.
std::vector<Polygon> traceOutline(const Bitmap& picture, double coarseness);

}  // namespace brimlake

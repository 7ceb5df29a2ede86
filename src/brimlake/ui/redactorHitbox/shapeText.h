// A hit-box shape as a block stores it: the JSON list x1, y1, x2, y2, ... from the picture's centre, with y down.
#pragma once

#include <string>

#include "platform/physics/polygons.h"

namespace brimlake {

inline constexpr std::size_t fewestVertices = 3;

// Empty for a text that is no such list or has too few vertices.
Polygon decodeShape(const std::string& text);
std::string encodeShape(const Polygon& vertices);

}  // namespace brimlake

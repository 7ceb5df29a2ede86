// Draws a frame without a graphics context, for colour sampling and saved pictures.
#pragma once

#include "platform/render/drawList.h"

namespace brimlake {

Bitmap rasterize(const DrawList& list);

}  // namespace brimlake

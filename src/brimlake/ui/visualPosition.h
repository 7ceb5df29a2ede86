// The position editor: an overlay over the object editor in which the object is dragged over a picture of its scene.
#pragma once

#include "brimlake/ui/scripts/cellEdit.h"

namespace brimlake {

// Whether the zero-based parameter is one of the two coordinates of a block that the editor serves.
bool isPositionParameter(const BlockRecord& block, std::size_t paramIndex);

// Edits both coordinates of a block of `app.idObject`, whichever was tapped. Hides the current screen until it closes.
void scene_setPosVisual(CellEdit edit);

}  // namespace brimlake

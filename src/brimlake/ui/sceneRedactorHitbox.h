// The hit-box editor: an overlay over the object editor in which a polygon is drawn over the object's pictures.
#pragma once

#include "brimlake/ui/scripts/cellEdit.h"

namespace brimlake {

// Edits the tapped parameter, a hit-box shape, and commits it on Back. `images` are those of `app.idObject`, at least
// one. Hides the current screen until it closes.
void scene_redactorShapeHitbox(CellEdit edit, const std::vector<MediaEntry>& images);

}  // namespace brimlake

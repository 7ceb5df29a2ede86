// The formula editor, shown over the object editor.
#pragma once

#include "brimlake/ui/scripts/cellEdit.h"

namespace brimlake {

// Back commits the formula and closes the editor, but only while the formula has a value. Variables and arrays can be
// renamed and deleted from here, so names read before it opened are out of date when `commit` is called.
void scene_formula_editor(CellEdit edit);

}  // namespace brimlake

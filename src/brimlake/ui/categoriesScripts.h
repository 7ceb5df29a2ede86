// The block picker's first step: the list of categories, shown over the object editor.
#pragma once

#include <functional>

#include "brimlake/modules/records.h"

namespace brimlake {

// Gets the palette's record as it is (see `withCompanions`), after the picker has closed.
using BlockPicked = std::function<void(const BlockRecord&)>;

// Choosing a category may write the scene's first function, so names read before the picker opened are out of date.
void scene_categoriesScripts(BlockPicked onPick);

}  // namespace brimlake

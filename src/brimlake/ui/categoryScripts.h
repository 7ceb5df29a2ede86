// The block picker's second step: the ready-made blocks of one category, shown over the list of categories.
#pragma once

#include "brimlake/settings/words.h"
#include "brimlake/ui/categoriesScripts.h"

namespace brimlake {

void scene_categoryScripts(const std::string& categoryKey, WordId title, BlockPicked onPick);

}  // namespace brimlake

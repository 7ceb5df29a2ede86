// A list of ready formulas, shown over the formula editor. The data list also renames and deletes its entries.
#pragma once

#include <functional>

#include "brimlake/gameAndBlocks/formulas/allFormulas.h"
#include "brimlake/settings/words.h"

namespace brimlake {

// `onChange` gets the snippet to insert, or an empty one after a variable or an array was renamed or deleted.
void scene_arrayFormulas(WordId title, FormulaCategory category, std::function<void(const Formula&)> onChange);

}  // namespace brimlake

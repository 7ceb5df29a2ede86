// What the snippet lists hold for the object being edited, and the changes that the data list makes to its entries.
#pragma once

#include "brimlake/gameAndBlocks/formulas/allFormulas.h"

namespace brimlake {

// The palette's groups, completed with the variables and arrays of the project and the object.
std::vector<SnippetGroup> snippetGroups(FormulaCategory category);

// `token` names a variable or an array. Formulas and blocks that use it are left as they are.
void renameDataEntry(const FormulaToken& token, const std::string& name);
void deleteDataEntry(const FormulaToken& token);

}  // namespace brimlake

// Translates formula tokens into one Lua expression in brackets. The syntax is left for the interpreter to judge.
#pragma once

#include "brimlake/gameAndBlocks/formulas/allFormulas.h"

namespace brimlake {

// For the game script, where the acting object is `target`. Throws for a name that `names` lacks.
std::string compileFormula(const Formula& formula, const FormulaTable& names);

// What a token of the kind "number" is written as. Neighbouring ones are written with nothing between them.
std::string numeralText(const FormulaToken& token);

// For the editor's check: an array is empty, and a variable or a name that `names` lacks is 0.
std::string compileFormulaForCheck(const Formula& formula, const FormulaTable& names);

}  // namespace brimlake

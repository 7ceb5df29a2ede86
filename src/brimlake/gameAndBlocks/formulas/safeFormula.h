// Which formulas cannot fail. Most formulas of a game are sums and comparisons of variables, which fail only when a
// variable holds something other than a number. Knowing that, a block can test its variables and skip its protected
// call, which costs far more than the formula.
#pragma once

#include "brimlake/modules/records.h"

namespace brimlake {

struct SafeFormula {
    // Each variable that it reads, once, as a formula of that one token.
    std::vector<Formula> variables;
    // Whether its value is always a number, and never a truth.
    bool isNumber = false;
};

// Nothing for a formula that could fail whatever its variables hold: one with a function, a text, an array, arithmetic
// or an ordering on a truth, numbers that are no numerals, or no expression at all. Nothing too for one so deeply
// nested that, written inside loops, it could take the interpreter past its limit. Neighbouring number tokens are read
// as the interpreter reads their text.
std::optional<SafeFormula> safeFormula(const Formula& formula);

}  // namespace brimlake

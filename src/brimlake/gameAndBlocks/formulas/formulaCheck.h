// Evaluates a formula outside a game, for the formula editor. Each check runs in a fresh, restricted interpreter and is
// given up after half a second. Neither function throws for anything that a formula holds.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "brimlake/modules/records.h"

namespace brimlake {

// A list comes as the text of its elements, one a line.
using FormulaValue = std::variant<bool, double, std::string>;

// The value of a Lua expression. Nothing when it does not compile, fails, or gives nil or a function.
std::optional<FormulaValue> checkExpression(const std::string& expression);

// The preview value of a formula of an object with these images: variables count as 0 and arrays as empty. A formula is
// valid when it has one.
std::optional<FormulaValue> previewFormula(const Formula& formula, const std::vector<MediaEntry>& images);

}  // namespace brimlake

// Shows what a formula comes to, until the user taps anywhere.
#pragma once

#include "brimlake/gameAndBlocks/formulas/formulaCheck.h"
#include "platform/display/displayObject.h"

namespace brimlake {

void showValuePopup(const std::optional<FormulaValue>& value, Action onClosed);

}  // namespace brimlake

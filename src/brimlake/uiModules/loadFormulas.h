// A formula as the user reads it.
#pragma once

#include "brimlake/uiModules/scriptNames.h"

namespace brimlake {

// The cursor is the number of tokens that stand before its mark.
std::string loadFormula(const Formula& tokens, const ScriptNames& names = {}, std::optional<std::size_t> cursor = {});

}  // namespace brimlake

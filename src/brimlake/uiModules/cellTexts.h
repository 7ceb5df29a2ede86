// What a cell of a drawn block says about its parameter.
#pragma once

#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"
#include "brimlake/uiModules/scriptNames.h"

namespace brimlake {

// For a cell `width` wide. A parameter that the record lacks reads as an empty formula, or as nothing chosen.
std::string cellText(const BlockRecord& record, std::size_t index, PartKind kind, const ScriptNames& names,
                     double width);

}  // namespace brimlake

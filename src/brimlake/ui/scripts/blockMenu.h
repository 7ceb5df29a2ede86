// The menu that a tap on a block opens: a picture of the block above what can be done with it.
#pragma once

#include "brimlake/uiModules/createBlock.h"
#include "brimlake/uiModules/dropDownMenu.h"

namespace brimlake {

void openBlockMenu(const Ref<DrawnBlock>& preview, const std::vector<MenuItem>& items);

}  // namespace brimlake

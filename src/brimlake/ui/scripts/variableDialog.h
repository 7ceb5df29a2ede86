// The dialog that names a new variable or array and asks whom it belongs to.
#pragma once

#include "brimlake/gameAndBlocks/blocks/dataLists.h"
#include "brimlake/settings/words.h"
#include "platform/display/displayObject.h"

namespace brimlake {

// `named` gets the name as it was typed, but on one line.
void askForVariable(WordId title, std::vector<std::string> taken, std::string initial,
                    std::function<void(const std::string& name, Locality)> named);

}  // namespace brimlake

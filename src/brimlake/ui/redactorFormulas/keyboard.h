// The formula keyboard's grid of keys. A key acts when it is pressed, not when it is released.
#pragma once

#include "brimlake/uiModules/wording.h"

namespace brimlake {

struct FormulaKey {
    Wording label;
    Action functional;
    bool isSpam = false;  // repeats while it is held
};

struct KeyRow {
    std::vector<FormulaKey> keys;
    bool opensLists = false;  // such rows are darker
};

// The rows share the area's height equally, and the keys of a row its width.
void addKeyboard(Group& parent, const Box& area, const std::vector<KeyRow>& rows);

}  // namespace brimlake

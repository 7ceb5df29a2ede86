// What a tap on a parameter cell opens: an editor, a question or a choice list.
#pragma once

#include "brimlake/ui/scripts/cellEdit.h"
#include "brimlake/ui/scripts/editorTab.h"
#include "brimlake/uiModules/createBlock.h"

namespace brimlake {

struct CellTap {
    TabPage page;
    BlockCell cell;
    CellEdit edit;
    // Something that the script's cells name has been renamed.
    Action namesChanged;
};

// Answers an object until whose removal the editor is busy, or null.
Ref<DisplayObject> openCell(const CellTap& tap);

}  // namespace brimlake

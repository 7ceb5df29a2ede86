// The object editor's first tab: the script as a column of blocks to add, drag, copy, switch, delete and fill in.
#pragma once

#include "brimlake/modules/records.h"
#include "brimlake/ui/scripts/editorTab.h"

namespace brimlake {

// What multi-select needs of the frame.
class SelectionFrame {
public:
    virtual ~SelectionFrame() = default;

    // Hides the tab bar, and shows this title and a check icon that calls `confirm`.
    virtual void beginSelection(WordId title, Action confirm) = 0;
    virtual void endSelection() = 0;
};

// `script` is the one on disk, and stays so: the tab changes it only after a write has succeeded.
EditorTab& buildScriptTab(const TabPage& page, Script& script, SelectionFrame& frame);

}  // namespace brimlake

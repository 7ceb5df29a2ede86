// What the object editor hands to an editor that opens from a parameter cell: the formula, hit-box and position
// editors.
#pragma once

#include <functional>
#include <utility>

#include "brimlake/modules/records.h"

namespace brimlake {

struct CellEdit {
    // A copy to change at will. It has a parameter of the right form for every cell, even where the stored one had not.
    BlockRecord block;
    // The tapped cell, from zero.
    std::size_t paramIndex = 0;
    // Writes the script with this record in the block's place, then shows it in the block's cells. When the write
    // fails it throws and nothing has changed, so call it before closing.
    std::function<void(const BlockRecord&)> commit;
};

// The way out of an editor whose Back always saves. After a failed write the work stays on screen for one more try;
// there is no other way out, so a second failure closes the editor all the same. Either failure is thrown on.
class SavingExit {
public:
    void leave(const CellEdit& edit, const std::function<void()>& close) {
        try {
            edit.commit(edit.block);
        } catch (const std::exception&) {
            if (std::exchange(hasFailed_, true)) close();
            throw;
        }
        close();
    }

private:
    bool hasFailed_ = false;
};

}  // namespace brimlake

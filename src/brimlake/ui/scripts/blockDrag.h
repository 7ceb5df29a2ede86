// A block that floats over the shaded script until it is dropped: it follows the finger, its neighbours make way, and
// the view scrolls when it nears an edge.
#pragma once

#include "brimlake/gameAndBlocks/blocks/scriptEditing.h"
#include "brimlake/ui/scripts/blockColumn.h"

namespace brimlake {

// A block of the script that has been lifted.
struct Grip {
    TouchEvent touch;
    double y = 0;  // the block's centre, from the view's top edge
};

// `y` is where the block was let go, from the view's top edge. The column still shows the drag's rows.
using Dropped = std::function<void(const BlockMove& move, double y)>;

// Without a grip the block waits in the middle of the view to be taken. Answers the group that holds the block and
// the shade, which is removed at the drop.
Ref<Group> startBlockDrag(const TabPage& page, BlockColumn& column, BlockMove move, const std::optional<Grip>& grip,
                          Dropped dropped);

}  // namespace brimlake

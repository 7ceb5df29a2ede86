// Tells whether a touch on a block taps it, lifts it or scrolls the script.
#pragma once

#include "platform/widgets/scrollView.h"

namespace brimlake {

struct BlockTouch {
    Ref<ScrollView> scroll;
    Action tapped;
    // After a long press, or on the desktop a drag of the block's handle. It must take the touch's focus.
    // Empty for a block that cannot be lifted: any press on it is then a tap.
    std::function<void(const TouchEvent&)> lifted;
};

void listenToBlock(const Ref<DisplayObject>& block, BlockTouch touch);

}  // namespace brimlake

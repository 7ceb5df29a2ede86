// Tells a tap on a block from a long press and from the start of a scroll.
#pragma once

#include "platform/widgets/scrollView.h"

namespace brimlake {

struct BlockTouch {
    Ref<ScrollView> scroll;
    Action tapped;
    // Must take the touch's focus. Empty for a block that cannot be lifted: any press on it is then a tap.
    std::function<void(const TouchEvent&)> longPressed;
};

void listenToBlock(const Ref<DisplayObject>& block, BlockTouch touch);

}  // namespace brimlake

// The touch on a row, which turns out to be a tap, a scroll or a long press that drags.
#pragma once

#include "brimlake/uiModules/pressable.h"

namespace brimlake {

inline constexpr double longPressOnRowMs = 250;

struct RowGesture {
    Ref<ScrollView> scroll;
    double slop = listSlop;
    std::function<void(bool pressed)> feedback;
    // Asked at the press. A row that cannot be lifted is tapped however long it is held.
    std::function<bool()> canLift;
    Action tap;
    std::function<void(Point finger)> lift;
    std::function<void(Point finger)> drag;
    // Follows every lift, also when `drag` has thrown.
    Action drop;
};

void onRowGesture(const Ref<DisplayObject>& target, RowGesture gesture);

}  // namespace brimlake

// The press, move and release of every button, row and cell.
#pragma once

#include "platform/display/group.h"

namespace brimlake {

class ScrollView;

// How far a finger may drift before a list takes the touch for scrolling.
inline constexpr double listSlop = 20;
// "Any move" scrolls. A hand on a mouse trembles, so a few units still count as holding still.
inline constexpr double anyMoveSlop = 4;

struct Press {
    // Shows or clears the pressed look.
    std::function<void(bool pressed)> feedback;
    Action action;
    // With a scroll view, a drift beyond `slop` hands the touch over and nothing is chosen. Without one, a drift only
    // clears the look, and the release acts if it is still over the target, unless the drift `disarms` the press.
    Ref<ScrollView> scroll;
    double slop = listSlop;
    bool disarms = false;
    bool onlyVerticalDrift = false;
    // While it answers false, presses are swallowed and nothing happens.
    std::function<bool()> isEnabled;
};

// Every touch on the target is handled. Only a touch that began on it can act.
void pressable(const Ref<DisplayObject>& target, Press press);

// For dimmers, panels and bars: nothing beneath gets a touch that lands here.
void swallowTouches(const Ref<DisplayObject>& target);

}  // namespace brimlake

// The drop-down menus of top bars and rows. A menu is moved as far as needed to lie on the screen.
#pragma once

#include "brimlake/uiModules/wording.h"

namespace brimlake {

struct MenuItem {
    Wording label;
    Action action;
};

// A menu opens on top of `parent`, whose coordinates must be the stage's. `onClosed` runs however it closes: before
// the chosen item's action, or alone after a tap outside.
void openTopBarMenu(const Ref<Group>& parent, std::vector<MenuItem> items, Action onClosed = {});
// At the screen's right edge, from `top` downwards.
void openRowMenu(const Ref<Group>& parent, double top, std::vector<MenuItem> items, Action onClosed = {});

// An invisible sheet over the whole screen that takes every touch, and acts on a tap.
Ref<DisplayObject> addTouchCatcher(const Ref<Group>& parent, Action onTap);

}  // namespace brimlake

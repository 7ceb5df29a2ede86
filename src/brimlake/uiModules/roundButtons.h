// The orange add and run buttons in the bottom right corner of the lists and the object editor.
#pragma once

#include "platform/display/group.h"

namespace brimlake {

// While `isEnabled` answers false the button swallows touches without even showing its halo.
Ref<Group> addButton(const Ref<Group>& parent, Action action, std::function<bool()> isEnabled = {});
Ref<Group> runButton(const Ref<Group>& parent, Action action, std::function<bool()> isEnabled = {});

// The empty room that a list or a script keeps after its end, so that scrolled to the end its last row or block lies
// above every round button.
double roomForRoundButtons();

// The same look, one in each bottom corner, for a list that has pages.
enum class PageTurn { back, forward };
Ref<Group> pageButton(const Ref<Group>& parent, PageTurn turn, Action action);

}  // namespace brimlake

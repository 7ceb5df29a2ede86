// The small list that opens over a selector cell.
#pragma once

#include <string>

#include "platform/display/group.h"

namespace brimlake {

// Its top edge lies at `top` on the stage, or as much higher as keeps it on the screen. `chosen` gets a zero-based row
// and is not called after a tap outside. Answers an object that is removed as soon as the list closes.
Ref<DisplayObject> openChoiceList(const Ref<Group>& parent, double top, const std::vector<std::string>& labels,
                                  std::function<void(std::size_t)> chosen);

}  // namespace brimlake

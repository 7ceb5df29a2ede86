// The colour picker: a square of shades beside a bar of hues. The hex conversions are in settings/hexColors.h.
#pragma once

#include "platform/display/group.h"

namespace brimlake {

// The picker's width and height in its own units; it is centred on its group's origin.
inline constexpr Size pickerColorSize{1900.0 / 3, 500};

// The caller places and scales the group, inside any parents. The callback gets the colour under the aim after each
// move on the square and each press or move on the bar; without one the picker ignores touches.
Ref<Group> newPickerColor(const Ref<Group>& parent, std::function<void(Color)> callback);

}  // namespace brimlake

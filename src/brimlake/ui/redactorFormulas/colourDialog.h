// The formula editor's colour dialog: the old and the new colour, and three tabs on which to choose.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/geometry.h"

namespace brimlake {

// The callback gets "#RRGGBB", or nothing when the dialog was cancelled.
void showColourDialog(Color starting, std::function<void(const std::optional<std::string>&)> onClosed);

}  // namespace brimlake

// A short notice near the bottom of the window that goes away by itself.
#pragma once

#include "platform/host.h"

namespace brimlake {

class StageWindow;

// Replaces the notice on show, if there is one.
void showToastOver(StageWindow& window, const std::string& text, ToastLength length);

}  // namespace brimlake

// Web views in the window. The web engine is loaded with the first of them.
#pragma once

#include "platform/network/webControl.h"

namespace brimlake {

class StageWindow;

// Throws when the web engine cannot run on this machine.
std::unique_ptr<WebControl> makeDesktopWebControl(StageWindow& window);

}  // namespace brimlake

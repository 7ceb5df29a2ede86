// What the two executables share: a window, an engine and start-up, or the reason why there can be none.
#pragma once

#include <functional>

#include "platform/desktop/desktopHost.h"

namespace brimlake {

// Answers the exit status. `identify` runs before there is an engine, and refuses to start by throwing. With a
// `playerStart` this is the player.
int runDesktopProgram(const std::function<DesktopIdentity()>& identify, const std::function<void()>& playerStart = {});

}  // namespace brimlake

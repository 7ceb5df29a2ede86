// Brings the application from a bare engine to its first screen, on any host.
#pragma once

#include <functional>

namespace brimlake {

// Sets up the global environment and arms the timer that opens the main menu. From here on failures and `tellUser`
// reach the message box. With a `playerStart` this is the player (`IsBuild`), which runs it right after the menu.
void startUp(std::function<void()> playerStart = {});

// True once a failure has left no screen but its own message. However that is closed, the run has failed.
bool showsFatalFailure();

}  // namespace brimlake

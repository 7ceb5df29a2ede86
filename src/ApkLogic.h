// The player's start: installs the project that it carries, on the first start and after every update, and plays it.
#pragma once

namespace brimlake {

// Leaves no screen of the editor on show, whatever happens. Throws when the project cannot be installed.
void startPlayer();

}  // namespace brimlake

// Tells a bare X server, as in a kiosk or a test, from a desktop.
#pragma once

namespace brimlake {

// Without one, a request for the full screen goes unanswered.
bool hasWindowManager();

}  // namespace brimlake

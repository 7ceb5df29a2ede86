// What a screen shows while archive work for it runs away from the event thread: a dimmer with a turning ring of dots
// and a caption. Until it is lifted, no touch reaches the screen and Back does nothing.
#pragma once

#include "brimlake/modules/archives.h"
#include "brimlake/uiModules/screen.h"
#include "brimlake/uiModules/wording.h"

namespace brimlake {

// Answers what lifts the cover and gives the screen its Back again. Lifting twice, or after the screen has gone, does
// nothing.
Action coverWhileBusy(const Screen& screen, const Wording& caption);
// The same cover for each piece of archive work, captioned with what it does.
funsP::ShowBusy busyCover(const Screen& screen);

}  // namespace brimlake

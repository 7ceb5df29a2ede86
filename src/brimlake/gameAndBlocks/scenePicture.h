// The picture that stands for a scene in the lists, taken when a game is left.
#pragma once

#include <string>

#include "platform/display/group.h"

namespace brimlake {

// On white. Without `wholeScreen` it covers only the part of the screen where the game shows something.
void saveScenePicture(const Group& game, const std::string& scenePath, bool wholeScreen);

}  // namespace brimlake

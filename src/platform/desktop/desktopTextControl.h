// A text input as one of the toolkit's editing widgets, laid over the stage.
#pragma once

#include <memory>

#include "platform/widgets/textControl.h"

namespace brimlake {

class StageWindow;

std::unique_ptr<TextControl> makeDesktopTextControl(StageWindow& window, Lines lines, TextControl::Listener listener);

}  // namespace brimlake

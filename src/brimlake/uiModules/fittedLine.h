// A text that has to stay on one line of a given width.
#pragma once

#include "platform/display/text.h"

namespace brimlake {

// Shows the wording within the width of the text's style: in the small font when `size` is too large for it, and cut
// short when that is not enough.
void showFitted(Text& text, const std::string& wording, double size);

// Whether `showFitted` would show the wording whole within the width, in one font or the other.
bool fitsWhole(const std::string& wording, double width);

}  // namespace brimlake

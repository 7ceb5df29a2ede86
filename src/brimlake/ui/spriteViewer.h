// The sprite viewer: an overlay over the object editor that shows one picture large, on black or white.
#pragma once

#include <string>

namespace brimlake {

// Hides the current screen until it closes. `imagePath` is relative to the documents directory.
void scene_viewsprite(const std::string& imagePath, const std::string& title);

}  // namespace brimlake

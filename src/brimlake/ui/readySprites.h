// The ready-sprite library: an overlay over the object editor that adds a picture from a catalogue to the open object.
#pragma once

#include <functional>
#include <string>

namespace brimlake {

// Where the catalogue is, as the build sets it.
extern const std::string readySpritesAddress;

// Hides the current screen until it closes. `onAdded` is called once the new image and its entry have been stored.
void scene_readySprites(std::function<void()> onAdded, const std::string& baseAddress = readySpritesAddress);

}  // namespace brimlake

// Whether the toolkit's media backend can make a video player. Without the framework's elements that a player is built
// from it does not fail: it ends the process.
#pragma once

#include <optional>
#include <string>

namespace brimlake {

// Why no player can be made, or nothing when one can. It asks once, and the answer lasts the run.
std::optional<std::string> whyVideosCannotPlay();

}  // namespace brimlake

// The paint screen: a brush size from 1 to 100, in a number field and on a slider. No screen leads here yet.
#pragma once

namespace brimlake {

void scene_paint();

}  // namespace brimlake

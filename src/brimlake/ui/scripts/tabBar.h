// The strip of four icons under the object editor's top bar, with a line under the current one.
#pragma once

#include "platform/display/group.h"

namespace brimlake {

enum class Tab { script, images, sounds, videos };

struct TabBar {
    Ref<Group> group;  // its origin is the bar's top left corner
    Ref<DisplayObject> indicator;

    void slideTo(Tab tab) const;
};

// `released` gets the tab over which a touch that began on the bar ends. The line starts under the script.
TabBar addTabBar(Group& parent, double top, std::function<void(Tab)> released);

}  // namespace brimlake

/*
 * Draws the strip as a single picture and works out the tab from where a touch ends. It only
 * reports that tab: the caller decides whether to switch and then calls slideTo() to move the
 * line.
 */
#include "brimlake/ui/scripts/tabBar.h"

#include <utility>

#include "brimlake/settings/colors.h"
#include "brimlake/settings/settings.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr int tabCount = 4;
constexpr double slideMs = 200;

double tabWidth() {
    return contentWidth / tabCount;
}

// With a content width of 720 a tab is 180 wide, so x = 400 gives 2, the sounds. Clamping covers a
// finger that ends beyond the strip: 800 gives 4, which becomes 3.
Tab tabAt(double x) {
    return static_cast<Tab>(std::clamp(static_cast<int>(x / tabWidth()), 0, tabCount - 1));
}

}  // namespace

void TabBar::slideTo(Tab tab) const {
    transitions().start(indicator, {.ms = slideMs, .easing = Easing::outQuad, .x = static_cast<int>(tab) * tabWidth()});
}

TabBar addTabBar(Group& parent, double top, std::function<void(Tab)> released) {
    const auto group = parent.add<Group>();
    group->setY(top);

    const auto picture = group->add<Image>(resourceFile("images/barSwitch.png"));
    picture->setAnchor(0, 0);
    picture->setWidth(contentWidth);
    picture->onTouch([&bar = *picture, released, isPressed = false](const TouchEvent& event) mutable {
        if (event.phase == TouchPhase::began) {
            isPressed = true;
            bar.takeFocus(event);
        } else if (event.isRelease() && std::exchange(isPressed, false)) {
            released(tabAt(event.x));
        }
        return true;
    });

    const auto indicator = group->add<Rect>(tabWidth(), picture->height() / 20, colors::accent);
    indicator->setAnchor(0, 1);
    indicator->setY(picture->height());
    return {group, indicator};
}

}  // namespace brimlake

// The bar across the top of every screen. Drawing it gives the Back key to that screen.
#pragma once

#include "brimlake/uiModules/screen.h"
#include "brimlake/uiModules/wording.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {

struct TopBarOptions {
    Wording title;
    Action menu;  // without one the menu icon starts hidden
    Action check;
    BackAction back;
};

// Show and hide the icons with `setVisible`; the check icon starts hidden. An icon may be moved, and its halo follows.
struct TopBar {
    Ref<Rect> bar;
    Ref<Image> backIcon;
    Ref<Text> title;
    Ref<Image> menuIcon;
    Ref<Image> checkIcon;

    double height() const { return bar->height(); }
};

// Spans the stage as it is now, so a landscape screen locks its orientation first.
TopBar topBar(const Ref<Group>& group, TopBarOptions options);

// A title whose end must stay in sight, such as a scene's name after its project's: `first` is cut short as far as
// the bar needs, and `kept` is shown whole where the bar has room for it.
std::string titleKeepingEnd(const std::string& first, const std::string& kept);

// A vertical scroll view that fills the rest of the screen, with the screen's content group inside it.
Ref<ScrollView> scrollViewBelow(const TopBar& bar, const Screen& screen, const ScrollOptions& options = {});

}  // namespace brimlake

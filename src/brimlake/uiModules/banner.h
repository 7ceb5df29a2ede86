// What all dialogs share: a dimmer over the current screen, a grey panel centred on it, the fades and the buttons.
#pragma once

#include "brimlake/uiModules/wording.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/time/transitions.h"

namespace brimlake {

struct BannerButton {
    Ref<Group> group;  // its origin is the button's top right corner
    Ref<Text> label;

    // A disabled button swallows touches and does nothing.
    void setEnabled(bool enabled) const;
};

struct BannerButtons {
    Ref<Group> group;  // its origin is the row's top right corner
    BannerButton confirm;
    BannerButton decline;
};

// A cheap handle.
struct Banner {
    Ref<Group> root;  // keep the dialog's state here
    Ref<Rect> dimmer;
    Ref<Group> body;  // its origin is the middle of the panel's top edge
    Ref<Rect> panel;

    // Sizes the panel and centres it again.
    void setHeight(double height) const;
    // Without this, touches on the dimmer are swallowed.
    void onTapOutside(Action action) const;
    // Two buttons side by side in the body, for the caller to place.
    BannerButtons addButtons(const Wording& confirm, Action onConfirm, const Wording& decline, Action onDecline) const;
    // Stops acting on touches at once, fades out and removes itself. Until then it keeps them from the screen.
    void close() const;
};

// On top of the current screen's chrome, or of the stage while there is no screen.
Banner openBanner(double panelWidth);

// The height that a panel may take and still lie on the screen with a margin.
double tallestBanner();

// Runs the tween while the object goes from unseen to opaque. It takes touches from the start.
void fadeIn(const Ref<DisplayObject>& object, Tween tween);

// Takes the touch listeners off the object and all its descendants, fades it out and removes it. Until it has gone,
// touches on it are swallowed.
void fadeAway(const Ref<DisplayObject>& object);

}  // namespace brimlake

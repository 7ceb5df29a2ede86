// What the object editor's frame and its four tabs know of each other. The edited object is `app.idObject`.
#pragma once

#include "brimlake/uiModules/roundButtons.h"
#include "brimlake/uiModules/screen.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {

// The place that the frame gives to a tab.
struct TabPage {
    Screen screen;  // menus and dialogs go into its `chrome`
    Ref<ScrollView> scroll;
    // Empty, at the top of `scroll`. It is removed when the user leaves the tab or the editor, by whatever way, so
    // `onRemoved` is the place to stop a preview.
    Ref<Group> content;

    // Lets the view scroll over content of this height and on, until its end is clear of the round buttons.
    void setContentHeight(double height) const { scroll->setScrollLength(height + roomForRoundButtons()); }
};

// A tab's state. Its builder makes it with `page.content->keep<...>(page)`.
// A builder that throws (a damaged list, say) leaves the user on the tab that was on show.
class EditorTab {
public:
    virtual ~EditorTab() = default;

    // The add button.
    virtual void add() = 0;

    // The top bar's menu icon, which is shown only for a tab that has a menu.
    virtual bool hasMenu() const { return false; }
    virtual void openMenu() {}

    // True while a menu is open or something is being dragged: the tab bar, the round buttons, the menu icon and Back
    // then do nothing.
    virtual bool isBusy() const { return false; }

    // Answers true when the tab has used Back up, so that the editor stays open.
    virtual bool handleBack() { return false; }
};

}  // namespace brimlake

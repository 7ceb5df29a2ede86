// Routes touches, keys and the mouse from the host to display objects and listeners.
#pragma once

#include <map>
#include <set>

#include "platform/core/signal.h"
#include "platform/display/displayObject.h"

namespace brimlake {

class Input {
public:
    // Touches that no display object handled.
    Signal<bool, const TouchEvent&> touches;
    // Every listener hears every key.
    Signal<bool, const KeyEvent&> keys;
    Signal<void, Point> mouse;

    // The object gets the rest of this touch, wherever it goes. The focus ends with the touch.
    void setFocus(int touchId, const Ref<DisplayObject>& object);

    // While off, which is the default, a second finger is ignored.
    void setMultitouch(bool enabled) { multitouch_ = enabled; }

    // Something new has come up in answer to the user: a screen, a dialog, a menu, a game. The second click of a double
    // click whose first click brought it up was aimed at what lay there before, so it reaches nothing.
    void noteOpening() { ++openings_; }

    // Called by the host.
    void touch(TouchPhase phase, int id, Point position);
    // In place of `touch(began, ...)`, for the second press of a double click as the toolkit judges one.
    void secondClick(int id, Point position);
    bool key(const KeyEvent& event);
    void mouseMoved(Point position);
    // `distance` is how far the content should move down, in stage units.
    void wheel(Point position, double distance);
    // The window lost the user's attention: every touch is cancelled and every key goes up.
    void releaseAll();

private:
    struct Finger {
        Point start;
        Point last;
        Ref<DisplayObject> focus;
    };

    void deliver(const TouchEvent& event, const Ref<DisplayObject>& focus);

    std::map<int, Finger> fingers_;
    std::set<std::string> keysDown_;
    bool multitouch_ = false;
    int openings_ = 0;
    int openingsBeforeLastPress_ = 0;
};

}  // namespace brimlake

// An X server of the test's own, without a window manager, and the mouse and keyboard of a person in front of it.
#pragma once

#include <functional>

#include "platform/core/strings.h"
#include "platform/render/bitmap.h"
#include "support/window/childProcess.h"
#include "support/window/scratchFolder.h"

namespace brimlake {

// X's own numbers.
enum class MouseButton { left = 1, wheelDown = 5 };

class VirtualDisplay {
public:
    // On a screen of this size the application's window opens at one pixel a unit.
    static constexpr int width = 1280;
    static constexpr int height = 1320;

    VirtualDisplay();

    // What makes a program use this display, and no sound device.
    Environment environment() const;
    // Call it before the `Toolkit` is made.
    void useInThisProcess() const;

    // Answers the lines that it printed.
    std::vector<std::string> xdotool(std::vector<std::string> arguments) const;
    void click(Point pixel, MouseButton button = MouseButton::left) const;
    // With the left button.
    void doubleClick(Point pixel) const;
    void drag(Point from, Point to) const;
    // By X's names: "BackSpace", "Return", "ctrl+a".
    void pressKey(const std::string& name) const { xdotool({"key", name}); }
    // Plain ASCII. A line break is Return.
    void type(const std::string& text) const { xdotool({"type", "--delay", "2", "--", replaceAll(text, "\n", "\r")}); }

    // What the screen shows within an area of whole pixels.
    Bitmap screenshot(const Box& area) const;

private:
    ScratchFolder folder_;
    ChildProcess server_;
    std::string name_;
};

// Asks again and again, calling `pause` (or sleeping) in between. Throws, naming `what`, when a minute has not been
// enough: so long that only a fault gets there, however busy the machine is.
void waitFor(const std::string& what, const std::function<bool()>& condition, const std::function<void()>& pause = {});

}  // namespace brimlake

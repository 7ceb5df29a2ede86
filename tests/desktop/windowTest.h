// The fixture of tests that open the real window in their own process and use it with a real mouse and keyboard.
#pragma once

#include <gtest/gtest.h>

#include "support/window/realWindow.h"
#include "support/window/virtualDisplay.h"

namespace brimlake {

// The display on which this process's own toolkit runs.
const VirtualDisplay& ownDisplay();

class WindowTest : public testing::Test, public RealWindow {
protected:
    // Returns once the window is on show and has the keyboard.
    WindowTest();

    Point toDisplay(Point onStage);
    void click(Point onStage) { display.click(toDisplay(onStage)); }

    const VirtualDisplay& display = ownDisplay();
    // What the stage has heard: "+a" for a press and "-a" for a release.
    std::vector<std::string> keys;

private:
    Subscription keyLog_;
};

}  // namespace brimlake

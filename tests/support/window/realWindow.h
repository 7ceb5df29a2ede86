// An engine in the real window, inside this process, with a fresh data folder. It needs a display and a `Toolkit`.
#pragma once

#include "platform/desktop/desktopHost.h"
#include "platform/engine.h"
#include "support/window/scratchFolder.h"

namespace brimlake {

class RealWindow {
public:
    // The stage is empty and the application's global environment is set up, in English.
    RealWindow();
    virtual ~RealWindow();

    ScratchFolder folder;
    DesktopHost desktop;

    // These run the frame loop. An error that reaches the engine meanwhile is thrown from them.
    void run(double ms);
    // Throws when the condition stays false for long.
    void runUntil(const std::function<bool()>& condition);
    // Until the stage as it is now has been drawn.
    void drawFrame();
    // The median of several one-second counts of drawn frames, after a warm-up. Something must keep changing.
    double framesPerSecond();

    long drawnFrames();
    int drawCallsOfLastFrame();
    // The window's pixels, without the native views.
    Bitmap screenshot();

private:
    Engine engine_;
    Subscription failureLog_;
    std::optional<std::string> failure_;
};

}  // namespace brimlake

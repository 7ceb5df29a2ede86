/*
 * Gives window tests a virtual display and a scratch settings folder for the whole process. main
 * sets both up before the toolkit starts, and they outlast it. Each WindowTest then waits until
 * its window is active, as keys would otherwise miss it.
 */
#include "desktop/windowTest.h"

#include "platform/desktop/stageWindow.h"
#include "platform/desktop/toolkit.h"

namespace brimlake {
namespace {

const VirtualDisplay* displayOfProcess = nullptr;

}  // namespace

const VirtualDisplay& ownDisplay() {
    return *displayOfProcess;
}

WindowTest::WindowTest()
    : keyLog_(input().keys.listen([this](const KeyEvent& key) {
          keys.push_back((key.phase == KeyPhase::down ? "+" : "-") + key.name);
          return true;
      })) {
    drawFrame();
    runUntil([this] { return desktop.window().isActiveWindow(); });
}

Point WindowTest::toDisplay(Point onStage) {
    const QRect box = desktop.window().geometry();
    // The stage keeps its shape within the window, so a point goes through the letterbox before
    // the window's own place is added.
    const Point inWindow = stage()->letterbox({1.0 * box.width(), 1.0 * box.height()}).map(onStage);
    return inWindow + Point{1.0 * box.x(), 1.0 * box.y()};
}

}  // namespace brimlake

int main(int argc, char** argv) {
    using namespace brimlake;
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display, so it is done before one is started.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const VirtualDisplay display;
    const ScratchFolder settings;
    display.useInThisProcess();
    displayOfProcess = &display;
    setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    const Toolkit toolkit;
    return RUN_ALL_TESTS();
}

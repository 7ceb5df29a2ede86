/*
 * Checks the blocks that reach beyond the game's own objects: links, the device's settings,
 * simulated touches, Lua text and the screen's orientation. What the game asks of the device is
 * recorded in testHost, which the tests read afterwards. Some settings have to be undone when the
 * game is left.
 */
#include <gmock/gmock.h>

#include "support/gameTest.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using DeviceBlocks = GameTest;

TEST_F(DeviceBlocks, OnlyWebMailAndPhoneLinksAreOpened) {
    Script links;
    // The scheme decides, in capitals or not. Paths, options, other schemes and the empty text
    // never reach the host.
    for (const char* address :
         {"HTTPS://a.org", "file:///bin/sh", "/bin/sh", "mailto:a@b.c", "ssh://a", "tel:1", "--help", ""}) {
        links.push_back(block("openLink", {text(address)}));
    }
    run(links);
    EXPECT_THAT(testHost.openedAddresses, ElementsAre("HTTPS://a.org", "mailto:a@b.c", "tel:1"));
}

TEST_F(DeviceBlocks, SettingsReachTheHostAndTheScreenMaySleepAgainAfterwards) {
    const Script blocks = {block("sleepScreenMode", {pick("onOrOff")}), block("setTapDelay", {num(3)}),
                           block("showToast", {num(7)})};
    run(blocks);
    EXPECT_FALSE(testHost.idleTimer);
    EXPECT_EQ(testHost.tapDelay, 3);
    leave();
    EXPECT_TRUE(testHost.idleTimer);
    // The same blocks run a second time as on a device that is not Windows. The single toast in
    // the record comes from this run, so the first showed none.
    utils.isWin = false;
    run(blocks);
    EXPECT_THAT(testHost.toasts, ElementsAre("7")) << "on Android only";
}

TEST_F(DeviceBlocks, SimulatedTapsStartTheirScripts) {
    // The other object adds tens. A simulated touch of the hero leaves it out, so variable 1 is 1,
    // while a touch of the screen starts both scripts: 1 + 10 = 11.
    project.object("Other").script({block("touchObject"), addTo(1, num(10)), block("touchScreen"), addTo(2, num(10))});
    play({block("start"), block("blockTouch"), block("blockTouchScreen"), block("touchObject"), addTo(1),
          block("touchScreen"), addTo(2)})
        .frames(3);
    EXPECT_EQ(variable(1), "1");
    EXPECT_EQ(variable(2), "11");
}

TEST_F(DeviceBlocks, ALuaTextSeesOnlyGlobalsAndItsFailureStaysInside) {
    // The first text does not compile. The second sees no target, stores its type, nil, and then
    // fails before it can set 0, yet the next block runs.
    run({block("runLua", {text("not lua")}), block("runLua", {text("var_1 = type(target) error() var_1 = 0")}),
         addTo(2)});
    EXPECT_EQ(variable(1), "nil");
    EXPECT_EQ(variable(2), "1");
}

TEST_F(DeviceBlocks, TheGameStaysCentredHoweverOftenItIsTurned) {
    const BlockRecord horizontal = block("setHorizontalOrientation"), vertical = block("setVerticalOrientation");
    // Asking twice for the same orientation must not swap the sides again. The centre is half of
    // the stage: 640 by 360 lying, 360 by 640 upright.
    const std::pair<Script, Point> cases[] = {
        {{horizontal}, {640, 360}}, {{horizontal, horizontal}, {640, 360}}, {{horizontal, vertical}, {360, 640}}};
    for (const auto& [blocks, centre] : cases) {
        run(blocks);
        EXPECT_EQ(stage()->contentSize(), (Size{centre.x * 2, centre.y * 2}));
        EXPECT_EQ(displayObject()->boundsOnStage().centre(), centre);
    }
    run({horizontal, block("removeAdaptiveSizeDevice")});
    // Without the adaptation to the screen the picture keeps its width of 100.
    EXPECT_EQ(displayObject()->boundsOnStage().width(), 100);
    leave();
    EXPECT_EQ(stage()->orientation(), Orientation::portrait);
}

}  // namespace
}  // namespace brimlake

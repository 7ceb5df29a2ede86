/*
 * Drives timers and transitions through a clock that the tests step themselves, so no test sleeps.
 * Each one schedules callbacks or tweens, moves time on by frames or milliseconds, and then
 * compares counters, order strings or positions.
 */
#include "engineTest.h"

namespace brimlake {
namespace {

using Time = EngineTest;

TEST_F(Time, AFrameTimerFiresOnceAFrameDespiteJitter) {
    int ticks = 0;
    timers().every(nullptr, frameMs, [&] { ++ticks; });
    // A gap of 1 or 2 ms still ticks, and the 100 ms gap ticks once, not six times.
    for (const double gap : {2.0, 31.0, 16.0, 17.0, 100.0, 1.0}) {
        testHost.clock += gap;
        engine().frame();
    }
    EXPECT_EQ(ticks, 6);
}

TEST_F(Time, TimersFireInCreationOrderAndNewOnesWaitForTheNextFrame) {
    std::string order;
    Timer doomed;
    // Created first, so it fires first, although its 10 ms delay is the longest.
    timers().after(nullptr, 10, [&] {
        order += "a";
        doomed.cancel();
        timers().after(nullptr, 0, [&] { order += "c"; });
    });
    doomed = timers().after(nullptr, 0, [&] { order += "x"; });
    // The exception must not keep the next timer from adding "b".
    timers().after(nullptr, 0, [] { throw std::runtime_error("failed"); });
    timers().after(nullptr, 0, [&] { order += "b"; });
    frames(1);
    EXPECT_EQ(order, "ab");
    frames(1);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(timers().activeCount(), 0);
}

TEST_F(Time, ATimerCountsPausesAndEndsWithItsOwner) {
    int counted = 0, owned = 0;
    const auto owner = stage()->add<Group>();
    const Timer timer = timers().every(
        nullptr, 100, [&] { ++counted; }, 3);
    timers().every(owner, 100, [&] { ++owned; });
    wait(150);
    timer.pause();
    owner->remove();
    wait(1000);
    timer.resume();
    // The timer has run for 150 + 30 = 180 ms without the pause, short of its second tick at 200.
    wait(30);
    EXPECT_EQ(counted, 1);
    wait(1000);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(owned, 1);
}

TEST_F(Time, ATweenEasesPausesWithItsGroupAndLandsExactly) {
    const auto group = stage()->add<Group>();
    const auto rect = group->add<Rect>(1, 1);
    int completions = 0;
    transitions().start(rect, {.ms = 1000, .easing = Easing::outQuad, .x = 100, .onComplete = [&] { ++completions; }});
    wait(500);
    transitions().pause(*group);
    wait(2000);
    // Halfway, outQuad gives 1 - 0.5² = 0.75 of the way to 100.
    EXPECT_NEAR(rect->x(), 75, 1e-6);
    transitions().resume(*group);
    wait(500);
    EXPECT_EQ(rect->x(), 100);

    transitions().start(rect, {.ms = 100, .x = 0, .onComplete = [&] { ++completions; }});
    // Removing the group ends the tween without its onComplete, so the count stays 1.
    group->remove();
    settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(Time, ANewerTweenIsNotUndoneByALongerOlderOne) {
    const auto rect = stage()->add<Rect>(1, 1);
    transitions().start(rect, {.ms = 1000, .x = 100, .y = 100});
    frames(1);
    transitions().start(rect, {.ms = 100, .x = -50});
    wait(1000);
    // The older tween still brings y to 100 but no longer touches x.
    EXPECT_EQ(rect->position(), (Point{-50, 100}));
}

}  // namespace
}  // namespace brimlake

/*
 * Sends mouse, wheel, touch and keyboard input to the stage window and checks what reaches the
 * touch listeners and the key log. Most tests subscribe a listener, act as the user through the
 * display or QTest, and then let the event loop run until the awaited events have come. The hog
 * helper covers the opposite situation, in which a callback holds the event thread and the host
 * must still notice that the user wants to leave.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "desktop/windowTest.h"
#include "platform/desktop/keyNames.h"
#include "platform/desktop/stageWindow.h"
#include "platform/display/shapes.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {
namespace {

using namespace testing;

class RealInput : public WindowTest {
protected:
    // Keeps the event thread, as an endless script would, until the host says that the user wants out.
    void hog(const Action& meanwhile) {
        // The callback refers to this variable and to meanwhile by reference, so hog must not
        // return before it has run; the runUntil at the end sees to that.
        bool ended = false;
        timers().after(nullptr, 0, [&] {
            // A simulation step during the wait would mean that the engine was re-entered from
            // inside its own callback, so hearing one fails the test.
            const Subscription steps = engine().simulation.listen([] { ADD_FAILURE() << "The engine was entered"; });
            meanwhile();
            waitFor("the wish to leave", [&] { return desktop.userWantsOut(); });
            // Ordinary keys must not be delivered while the thread is held; they may arrive only
            // after this callback returns.
            EXPECT_THAT(keys, IsEmpty());
            ended = true;
        });
        runUntil([&] { return ended; });
    }
};

TEST_F(RealInput, MouseAndWheelArriveInStageUnitsInAResizedWindow) {
    // The window is 640 high, so the y of 1000 expected below cannot be a window pixel passed on
    // unconverted.
    desktop.window().resize(1000, 640);
    const auto list = stage()->add<ScrollView>(720, 600);
    list->setScrollLength(5000);
    drawFrame();
    std::vector<TouchEvent> touches;
    const Subscription log = input().touches.listen([&](const TouchEvent& touch) {
        touches.push_back(touch);
        return true;
    });

    click({100, 1000});
    // One click makes two touches, the press and the release.
    runUntil([&] { return touches.size() == 2; });
    EXPECT_EQ(touches[0].position(), (Point{100, 1000}));
    EXPECT_EQ(touches[1].phase, TouchPhase::ended);

    // The list is 600 high with 5000 to scroll, so it has room to move; wheeling down takes its
    // offset below zero.
    display.click(toDisplay({100, 100}), MouseButton::wheelDown);
    runUntil([&] { return list->offset() < 0; });
}

TEST_F(RealInput, FingersOnATouchScreenAreToldApartAndNotRepeatedAsClicks) {
    std::map<int, std::vector<double>> paths;
    const Subscription log = input().touches.listen([&](const TouchEvent& touch) {
        paths[touch.id].push_back(touch.x);
        return true;
    });
    input().setMultitouch(true);
    // Declared before the events that point to it, so that the device outlives them.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto event = [&] { return QTest::touchEvent(&desktop.window(), screen.get()); };
    // Each temporary sends its points when it is destroyed at the semicolon, so every statement
    // here is one touch event, and one event may carry both fingers.
    event().press(0, {100, 100});
    event().stationary(0).press(1, {300, 100});
    event().move(0, {110, 100}).release(1, {300, 100});
    event().release(0, {110, 100});
    drawFrame();
    // The first finger is pressed at 100, rests unheard, moves to 110 and is released there; the
    // second is pressed and released at 300. Mouse clicks synthesised from these touches would add
    // entries.
    EXPECT_THAT(paths, ElementsAre(Pair(_, ElementsAre(100, 110, 110)), Pair(_, ElementsAre(300, 300))));
}

TEST_F(RealInput, TheSecondClickOfADoubleClickMissesWhatTheFirstOneOpened) {
    const struct {
        bool opens;
        int clicks;
        // With {true, 3, 2} the first click opens something, the second is dropped and the third
        // is heard again.
        int pressesHeard;
    } cases[] = {{false, 2, 2}, {true, 2, 1}, {true, 3, 2}, {false, 1, 1}};
    // The cases click at 250, 400, 550 and 700.
    int x = 100;
    for (const auto& [opens, clicks, pressesHeard] : cases) {
        std::vector<TouchPhase> heard;
        const Subscription log = input().touches.listen([&](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began && opens && heard.empty()) input().noteOpening();
            heard.push_back(touch.phase);
            return true;
        });
        // Each case clicks apart from the last, so that its first click starts a double click of its own.
        x += 150;
        const Point pixel = toDisplay({double(x), 300});
        // The key comes after the clicks, so once it is heard so are they.
        keys.clear();
        display.xdotool({"mousemove", std::to_string(int(pixel.x)), std::to_string(int(pixel.y)), "click", "--repeat",
                         std::to_string(clicks), "--delay", "50", "1", "key", "a"});
        // One key gives two entries, its press and its release.
        runUntil([&] { return keys.size() == 2; });
        EXPECT_EQ(std::ranges::count(heard, TouchPhase::began), pressesHeard) << opens << " " << clicks;
        // A dropped press must take its release with it, or listeners would hear an end without a
        // beginning.
        EXPECT_EQ(std::ranges::count(heard, TouchPhase::ended), pressesHeard) << opens << " " << clicks;
    }
}

TEST_F(RealInput, OnATouchScreenTheSecondTapOfADoubleTapMissesWhatTheFirstOneOpened) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    for (const bool opens : {false, true}) {
        int presses = 0;
        const Subscription log = input().touches.listen([&](const TouchEvent& touch) {
            // The count is raised only on the next line, so zero here means the first press, and
            // only that one notes an opening.
            if (touch.phase == TouchPhase::began && opens && presses == 0) input().noteOpening();
            presses += touch.phase == TouchPhase::began;
            return true;
        });
        // The two rounds tap 200 apart, so the second round's first tap does not pair with the
        // last tap of the first.
        const QPoint place(opens ? 400 : 200, 300);
        for (int tap = 0; tap < 2; ++tap) {
            QTest::touchEvent(&desktop.window(), screen.get()).press(0, place);
            QTest::touchEvent(&desktop.window(), screen.get()).release(0, place);
        }
        drawFrame();
        EXPECT_EQ(presses, opens ? 1 : 2) << opens;
    }
}

TEST_F(RealInput, KeysHaveNamesAndDoNotRepeat) {
    // Holding the key for a second sets off the keyboard's auto-repeat, yet a single "+left" may
    // be logged.
    display.xdotool({"keydown", "Left", "sleep", "1", "keyup", "Left", "key", "Tab", "BackSpace", "F5", "7"});
    runUntil([&] { return !keys.empty() && keys.back() == "-7"; });
    EXPECT_THAT(keys,
                ElementsAre("+left", "-left", "+tab", "-tab", "+deleteBack", "-deleteBack", "+f5", "-f5", "+7", "-7"));

    // Ц shares its key with w, a shifted 1 still counts as 1, other letters become lower case, and
    // a key without a code is "unknown".
    const std::pair<int, const char*> otherLayouts[] = {{u'Ц', "w"}, {u'!', "1"}, {u'É', "é"}, {0, "unknown"}};
    for (const auto& [key, name] : otherLayouts) EXPECT_EQ(keyName(QKeyEvent(QEvent::KeyPress, key, {})), name);
}

TEST_F(RealInput, BackReachesWorkThatNeverEndsAndIsUsedUpThere) {
    hog([&] { display.xdotool({"key", "a", "BackSpace"}); });
    display.pressKey("b");
    runUntil([&] { return keys.size() >= 4; });
    // The a typed during the wait arrives late but is not lost, while Back leaves no "deleteBack"
    // entry because it was spent on the wish to leave.
    EXPECT_THAT(keys, ElementsAre("+a", "-a", "+b", "-b"));
    EXPECT_FALSE(desktop.userWantsOut());
}

TEST_F(RealInput, ClosingTheWindowReachesWorkThatNeverEnds) {
    // The timer can fire only when events are processed, so the window closes while the thread is
    // already held.
    hog([&] { QTimer::singleShot(0, &desktop.window(), &QWidget::close); });
    EXPECT_EQ(desktop.run(), 0);
}

TEST_F(RealInput, FileDialogsAnswerLaterAndKeepTheirKeys) {
    std::vector<std::optional<std::string>> answers;
    const auto note = [&](std::optional<std::string> path) { answers.push_back(std::move(path)); };
    const auto answer = [&](const Action& userActs) {
        runUntil([&] {
            // Keys typed before the modal dialog is also the active window would go elsewhere.
            return QApplication::activeModalWidget() &&
                   QApplication::activeModalWidget() == QApplication::activeWindow();
        });
        userActs();
        // The next step needs the focus back in the stage window, not just one more answer.
        runUntil([&, count = answers.size()] { return answers.size() > count && desktop.window().hasFocus(); });
    };
    std::ofstream(folder / "cat.png") << "picture";

    desktop.chooseFileToOpen({"*.png"}, note);
    answer([&] { display.type(folder / "cat.png\n"); });
    desktop.chooseFileToSave("Game.brim", note);
    answer([&] { display.type("Other\n"); });
    desktop.chooseFileToOpen({}, note);
    answer([&] { display.pressKey("Escape"); });
    // The typed "Other" takes the extension of the suggested name, and Escape answers with no
    // path.
    EXPECT_THAT(answers, ElementsAre(folder / "cat.png", folder / "Other.brim", std::nullopt));

    display.pressKey("a");
    runUntil([&] { return keys.size() >= 2; });
    EXPECT_THAT(keys, ElementsAre("+a", "-a"));
}

}  // namespace
}  // namespace brimlake

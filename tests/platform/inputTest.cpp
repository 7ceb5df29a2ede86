/*
 * Plays touches, keys, typing and the wheel through the engine's input and checks who hears them
 * and in what order. Listeners append to the fixture's heard, which is compared as a whole, so a
 * call too many fails as surely as one too few. The scrolling tests read the view's offset
 * instead, which starts at 0 and goes negative as the list moves up.
 */
#include "engineTest.h"
#include "platform/widgets/scrollView.h"
#include "platform/widgets/textInput.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

class Touches : public EngineTest {
protected:
    // Notes the name for each event of that phase.
    TouchListener note(const std::string& name, bool handles, TouchPhase phase = TouchPhase::began) {
        // The name is copied into the listener, which outlives this call. The answer is the same
        // for events of other phases, which are merely not noted.
        return [=, this](const TouchEvent& event) {
            if (event.phase == phase) heard.push_back(name);
            return handles;
        };
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, GoToTheTopThenItsAncestorsThenWhatLiesBeneathThenTheScreen) {
    const auto screen = input().touches.listen(note("screen", false));
    addRect(*stage(), {0, 0, 100, 100})->onTouch(note("beneath", false));
    const auto group = stage()->add<Group>();
    group->onTouch(note("group", false));
    addRect(*group, {0, 0, 100, 100}, Color::clear())->onTouch(note("top", false));
    addRect(*group, {0, 0, 100, 100});  // a label without a listener is in nobody's way
    // Lies above the shapes added so far and would handle the touch: were it asked, the others
    // would hear nothing.
    const auto hidden = addRect(*stage(), {0, 0, 100, 100});
    hidden->onTouch(note("hidden", true));
    hidden->setAlpha(0);
    // The tap falls on this rectangle but outside its 10 by 10 container.
    stage()->add<Container>(10, 10)->add<Rect>(500, 500)->onTouch(note("clipped", true));

    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("top", "group", "beneath", "screen"));
}

TEST_F(Touches, EachFingerStaysWithItsFocus) {
    input().setMultitouch(true);
    for (const auto& [name, left] : {std::pair{"left", 0.0}, {"right", 200.0}}) {
        const auto rect = addRect(*stage(), {left, 0, left + 100, 100});
        rect->onTouch([rect](const TouchEvent& event) { return rect->takeFocus(event), false; });
        rect->onTouch(note(name, true, TouchPhase::ended));
    }
    Finger first = press({50, 50});
    Finger second = press({250, 50});
    // The second finger began on the right and ends over the left; the first ends over neither.
    // Each end still goes to the rectangle that took the focus.
    second.moveTo({50, 50}).release();
    first.moveTo({600, 600}).release();
    EXPECT_THAT(heard, ElementsAre("right", "left"));
}

TEST_F(Touches, AListenerMayRemoveItsScreenAndFinishItsWork) {
    const auto screen = stage()->add<Group>();
    const std::weak_ptr<std::string> watch = [&] {
        auto state = std::make_shared<std::string>("still here");
        // A plain pointer is captured, so once the outer lambda has returned only the screen's
        // hold keeps the string alive. It has to last until this listener is done, although the
        // screen is removed halfway through.
        addRect(*screen, {0, 0, 100, 100})->onTouch([&, kept = &screen->hold(state)](const TouchEvent&) {
            screen->remove();
            heard.push_back(*kept);
            // The return after it is never reached; it gives the lambda its bool result.
            throw std::runtime_error("and then it failed");
            return true;
        });
        return state;
    }();
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("still here"));
    EXPECT_THAT(failures, ElementsAre("and then it failed"));
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(screen->add<Rect>(1, 1)->isRemoved());
}

TEST_F(Touches, AKeyReleaseCountsOnlyAfterItsPress) {
    const auto keys = input().keys.listen([&](const KeyEvent& event) {
        heard.push_back(event.name + (event.phase == KeyPhase::up ? " up" : " down"));
        return true;
    });
    // Has no press before it, so it is dropped. Of the two presses of "a" the repeat goes unheard,
    // and releaseAll() reports "a" as up but not "escape".
    input().key({KeyPhase::up, "escape"});
    for (const char* name : {"a", "a", "escape"}) input().key({KeyPhase::down, name});
    input().releaseAll();
    EXPECT_THAT(heard, ElementsAre("a down", "escape down", "a up"));
}

TEST_F(Touches, ATextInputReportsTheUsersEditsOnly) {
    const auto field = stage()->add<TextInput>(200, 50, Lines::single);
    field->onEdit([&](const EditEvent& event) {
        if (event.phase == EditPhase::editing) heard.push_back(event.oldText + ">" + event.text);
    });
    field->setText("абв");
    field->focus();
    // The end is cut to the text's length, and positions count characters, not bytes: 1 to 99
    // selects "бв", which the typed "x" replaces.
    field->setSelection({1, 99});
    type("x");
    EXPECT_THAT(heard, ElementsAre("абв>аx"));
}

class Scrolling : public EngineTest {
protected:
    static Ref<ScrollView> addList(const ScrollOptions& options = {}) {
        const auto view = stage()->add<ScrollView>(400, 500, options);
        view->setScrollLength(2000);
        return view;
    }
};

TEST_F(Scrolling, AThrowGlidesOnAndARestedFingerDoesNot) {
    const auto view = addList();
    press({100, 400}).dragBy(0, -200).hold(200).release();
    wait(1000);
    EXPECT_EQ(view->offset(), -200);
    // Starts from -200, so the finger alone brings the view to -400; what lies beyond -600 is the
    // glide.
    press({100, 400}).dragBy(0, -200).release();
    wait(3000);
    EXPECT_LT(view->offset(), -600);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Scrolling, OnlyABouncingViewPassesItsEndAndItComesBack) {
    for (const bool bounce : {false, true}) {
        const auto view = addList({.bounce = bounce});
        Finger finger = press({100, 100}).dragBy(0, 200);
        EXPECT_EQ(view->offset() > 0, bounce);
        finger.release();
        wait(2000);
        EXPECT_EQ(view->offset(), 0);
    }
}

TEST_F(Scrolling, TheWheelScrollsOverRowsAndNotThroughACover) {
    const auto view = addList();
    addRect(*view->content(), {0, 0, 400, 2000})->onTouch([](const TouchEvent&) { return true; });
    // A view of 500 over a length of 2000 can go no further than 500 - 2000 = -1500.
    input().wheel({100, 100}, -5000);
    EXPECT_EQ(view->offset(), -1500);
    addRect(*stage(), {0, 0, 720, 1280})->onTouch([](const TouchEvent&) { return true; });
    // Turned the other way, since at the end of the list a further downward scroll would change
    // nothing even if it got through.
    input().wheel({100, 100}, 100);
    EXPECT_EQ(view->offset(), -1500);
}

}  // namespace
}  // namespace brimlake

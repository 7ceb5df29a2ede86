/*
 * Tries the stage's text fields with real key presses and clicks in a real window. What comes of
 * them is read from the field's text, the edit phases it reports, the keys that reach the stage,
 * and screenshots compared to the pixel. Input sent through the display arrives some time later,
 * so tests wait with runUntil or expectText before they judge. Many tests repeat one course over a
 * table of cases and remove the field after each round, so that the next starts on a free stage.
 */
#include <gmock/gmock.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QScrollBar>

#include "brimlake/uiModules/createTextField.h"
#include "brimlake/uiModules/screen.h"
#include "desktop/windowTest.h"
#include "platform/desktop/stageWindow.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/widgets/textInput.h"
#include "support/window/pictureMatch.h"
#include "words/browser.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EditPhase;

// phases and keys go on growing through a test. One that makes several rounds clears them, takes
// them out with std::exchange, or looks only at the last entry.
class RealTextField : public WindowTest {
protected:
    // The position is the middle of the field: 400 by 100 at (360, 200) covers 160 to 560 across
    // and 150 to 250 down. Clicks and areas in the tests are reckoned from this.
    Ref<TextInput> field(Lines lines, const TextInputLook& look = {}) {
        const auto made = stage()->add<TextInput>(400, 100, lines, look);
        made->setPosition(360, 200);
        made->onEdit([this](const EditEvent& event) { phases.push_back(event.phase); });
        return made;
    }

    void expectText(const Ref<TextInput>& input, const std::string& text) {
        // When the wait gives up it throws, which is turned into a failure that prints the text
        // held instead, and the test goes on.
        EXPECT_NO_THROW(runUntil([&] { return input->text() == text; })) << input->text();
    }

    // Until what the stage holds now has been drawn, and the widgets have settled over it.
    void settle() {
        drawFrame();
        drawFrame();
    }

    // What the window then shows of an area of the stage.
    Bitmap shown(const Box& onStage) {
        settle();
        const Point corner = toDisplay({onStage.left, onStage.top});
        // Only the corner is mapped to the display; width and height are taken over as they are.
        // This needs a window that shows one unit of the stage as one pixel.
        return display.screenshot({corner.x, corner.y, corner.x + onStage.width(), corner.y + onStage.height()});
    }

    void expectStageHasKeyboard() {
        // Nothing may have leaked to the stage before. The exchange then leaves keys empty again,
        // so this can be called in each round.
        EXPECT_THAT(keys, IsEmpty());
        display.pressKey("z");
        runUntil([&] { return keys.size() >= 2; });
        EXPECT_THAT(std::exchange(keys, {}), ElementsAre("+z", "-z"));
    }

    std::vector<EditPhase> phases;
};

TEST_F(RealTextField, EditsWithSelectionClipboardAndInputMethod) {
    for (const Lines lines : {Lines::single, Lines::multiple}) {
        phases.clear();
        const auto input = field(lines);
        input->setText("😀я old");
        // Positions count whole characters: the emoji is 0, the letter after it 1, the space 2, so
        // 3 to 6 is the word old. Counted in UTF-16 units the word would begin at 4, and in UTF-8
        // bytes at 7.
        input->setSelection({3, 6});
        input->focus();
        EXPECT_EQ(input->selection().start, 3u);
        // x replaces the selected word, y is added and BackSpace takes it away again. These are
        // the three editing phases expected after began; setting the text and the selection from
        // code reports none.
        display.xdotool({"key", "x", "y", "BackSpace"});
        expectText(input, "😀я x");
        EXPECT_THAT(phases, ElementsAre(began, editing, editing, editing));

        desktop.setClipboard("ёж");
        display.pressKey("ctrl+v");
        expectText(input, "😀я xёж");

        // An input method commits text without a key press, so the event goes straight to the
        // widget that has the keyboard.
        QInputMethodEvent composed;
        composed.setCommitString("語");
        QCoreApplication::sendEvent(desktop.window().focusWidget(), &composed);
        display.pressKey("Return");
        expectText(input, lines == Lines::single ? "😀я xёж語" : "😀я xёж語\n");
        // Return hands in a single line, which is reported as submitted; in a box it only adds the
        // line break checked above, so there is nothing more to wait for.
        runUntil([&] { return lines == Lines::multiple || phases.back() == submitted; });
        input->remove();
    }
}

TEST_F(RealTextField, EnterHandsTheTextInOrBreaksTheLineAsTheBoxIsMadeTo) {
    const struct {
        Lines lines;
        bool enterSubmits;
        const char* key;
        const char* text;  // after the key
    } cases[] = {
        {Lines::single, false, "Return", "ab"},          {Lines::multiple, false, "Return", "ab\n"},
        {Lines::multiple, true, "Return", "ab"},         {Lines::multiple, true, "KP_Enter", "ab"},
        {Lines::multiple, true, "shift+Return", "ab\n"},
    };
    for (const auto& [lines, enterSubmits, key, text] : cases) {
        SCOPED_TRACE(key);
        phases.clear();
        const auto input = field(lines, {.enterSubmits = enterSubmits});
        input->setText("ab");
        input->focus();
        display.pressKey(key);
        // The expected text also tells which phase to await: an unchanged ab means that the key
        // submitted, ab with a line break means that it was an edit.
        const bool submits = std::string(text) == "ab";
        runUntil([&] { return !phases.empty() && phases.back() == (submits ? submitted : editing); });
        EXPECT_EQ(input->text(), text) << enterSubmits;
        input->remove();
    }
}

TEST_F(RealTextField, EnterConfirmsTheNameInADialog) {
    registerScreen("names");
    std::optional<InputLineResult> answer;
    newInputLine({.description = Word::projectName, .initialText = "Old"},
                 [&](const InputLineResult& result) { answer = result; });
    // Keys typed before the dialog's field has the focus would go to the window itself.
    runUntil([&] { return desktop.window().focusWidget() != &desktop.window(); });
    display.type("Rocket");
    display.pressKey("Return");
    runUntil([&] { return answer.has_value(); });
    EXPECT_TRUE(answer->isOk);
    // The whole of Old is gone, not extended to OldRocket, so the name must stand selected when
    // the dialog opens.
    EXPECT_EQ(answer->value, "Rocket");
}

TEST_F(RealTextField, AClickKeepsWhatIsSelectedWhenEditingBegins) {
    for (const Lines lines : {Lines::single, Lines::multiple}) {
        const auto input = field(lines);
        input->setText("Old name");
        // The press that begins editing also sets the cursor, which could undo this selection.
        // BackSpace empties the field only if all of it is still selected afterwards.
        input->onEdit([&](const EditEvent& event) {
            if (event.phase == began) input->selectAll();
        });
        // Two clicks on one spot would make a double click, which selects a word.
        input->setY(lines == Lines::single ? 200 : 400);
        // The widget follows its object when a frame is drawn, so the click must wait for that to
        // find the field at its new place.
        drawFrame();
        click(input->position());
        display.pressKey("BackSpace");
        expectText(input, "");
        input->remove();
    }
}

TEST_F(RealTextField, KeepsItsKeysAndGivesTheKeyboardBack) {
    for (const Lines lines : {Lines::single, Lines::multiple}) {
        const auto input = field(lines);
        // Escape also means Back, so the stage hears it at its first press.
        const std::pair<Action, std::vector<std::string>> waysOut[] = {
            {[&] { display.pressKey("Escape"); }, {"+escape", "-escape"}},
            {[&] {
                 click({360, 900});
             },
             {}},
            {[&] { input->setVisible(false); }, {}},
        };
        for (const auto& [leave, heard] : waysOut) {
            input->setVisible(true);
            drawFrame();
            input->setText("");
            click({360, 200});
            display.xdotool({"key", "BackSpace", "Up", "F2", "a"});
            expectText(input, "a");
            leave();
            // Typing a has put editing last in phases, so an ended at the back comes from this way
            // out and not from an earlier round.
            runUntil([&] { return phases.back() == ended && keys.size() >= heard.size(); });
            EXPECT_EQ(std::exchange(keys, {}), heard);
            expectStageHasKeyboard();
        }
        input->remove();
    }
}

TEST_F(RealTextField, SurvivesAStrayClickAndRemovalByItsOwnListener) {
    const auto input = field(Lines::single);
    // The field goes away while its own edit event is still being handed out. The test's Ref keeps
    // the object, so isRemoved can still be asked.
    input->onEdit([&](const EditEvent& event) {
        if (event.text == "a") input->remove();
    });
    input->focus();
    drawFrame();
    // This field got the focus from code, not from a press. Its text can become a only if it still
    // has the keyboard after this click beside it.
    click({360, 900});
    display.xdotool({"key", "BackSpace", "a"});
    runUntil([&] { return input->isRemoved(); });
    expectStageHasKeyboard();
}

TEST_F(RealTextField, RefusesWhatItsInputTypeLacks) {
    // From -1a.2.5+9 a number drops the letter, both points and the plus, which leaves -1259. A
    // decimal keeps the first point and refuses the second, which leaves -1.259.
    const std::pair<InputType, const char*> cases[] = {
        {InputType::number, "-1259"}, {InputType::decimal, "-1.259"}, {InputType::standard, "-1a.2.5+9"}};
    for (const auto& [type, kept] : cases) {
        const auto input = field(Lines::single, {.inputType = type});
        input->focus();
        display.type("-1a.2.5+9");
        expectText(input, kept);
        input->remove();
    }
}

TEST_F(RealTextField, LeavesNoTraceOnTheScreenAndNeitherDoesAToast) {
    const Point corner = toDisplay({0, 0});
    const Box area{corner.x, corner.y, corner.x + 720, corner.y + 1280};
    // Taken before the field is added, so that even an empty field has to match a stage without
    // one.
    const Bitmap bare = screenshot();
    const auto isBare = [&] { return differingShare(display.screenshot(area), bare, 0) == 0; };
    const auto input = field(Lines::multiple, {.color = Color::white(), .hasBackground = false});
    // The order counts: the second round removes the field that the first two share, and the toast
    // after it needs none.
    const std::pair<Action, Action> comingsAndGoings[] = {
        {[&] { input->setText("Words"); }, [&] { input->setText(""); }},
        {[&] { input->setText("Words"); }, [&] { input->remove(); }},
        {[&] { desktop.showToast("Hello", ToastLength::brief); }, [] {}},
    };
    for (const auto& [come, go] : comingsAndGoings) {
        drawFrame();
        come();
        // Waiting first for the change proves that something did appear; otherwise a screen that
        // stayed bare throughout would pass.
        runUntil(std::not_fn(isBare));
        go();
        runUntil(isBare);
    }
}

// A line that nobody types into is drawn by the stage, and its widget waits out of sight until a press or the focus.
TEST_F(RealTextField, RestsOutOfSightWhileNobodyTypesIntoIt) {
    const auto input = field(Lines::single);
    const auto widgetOnShow = [&] {
        const Point at = toDisplay(input->position());
        const QRect window = desktop.window().geometry();
        // childAt counts from the window's corner and skips hidden children. It gives null where
        // only the window itself is seen, which is where the stage draws the resting line.
        return desktop.window().childAt(qRound(at.x) - window.x(), qRound(at.y) - window.y()) != nullptr;
    };
    input->setText("Words");
    drawFrame();
    EXPECT_FALSE(widgetOnShow());
    click(input->position());
    runUntil([&] { return !phases.empty(); });
    EXPECT_TRUE(widgetOnShow());
    click({360, 900});
    runUntil([&] { return !phases.empty() && phases.back() == ended; });
    // It keeps its widget until the stage has drawn its likeness, so that it never goes missing for a frame.
    drawFrame();
    EXPECT_FALSE(widgetOnShow());
}

// The stage draws a resting line as its widget would show it, to the pixel, at any scale and place.
TEST_F(RealTextField, LooksAtRestAsWhileItIsEdited) {
    const char* const longText = "A text far too long for the field, of which only the end shows";
    // Odd scales and places put the edges between pixels: at 0.77 the field is 308 wide, and
    // around 360.4 its left edge falls on 206.4. Rounding that differs between stage and widget
    // would show there.
    const struct {
        TextInputLook look;
        const char* text;
        double scale = 1;
        double x = 360;
    } cases[] = {
        {{}, "Hello, gj"},
        {{.fontSize = 40, .color = Color::rgb(200, 30, 30), .align = Align::center}, "Centre"},
        {{.font = Font::font1, .color = Color::white(), .hasBackground = false, .align = Align::right}, "Right 123"},
        {{.font = Font::font2, .isSecure = true}, "secret"},
        {{.placeholder = "Your name"}, ""},
        {{.font = Font::font1, .align = Align::right, .placeholder = "At the right"}, "", 0.77, 360.4},
        {{}, "Hello, gj", 0.8125, 360.3},
        {{.font = Font::font2, .align = Align::center}, "Centre", 1.3},
        {{.align = Align::right}, "Right 123", 0.7, 359.6},
        {{}, longText, 0.8125},
        {{.font = Font::font1, .align = Align::right}, longText},
    };
    // Holds the largest case with room to spare: at scale 1.3 the field is 520 by 130, from 100 to
    // 620 across and 135 to 265 down. Anything drawn just outside the field is compared too.
    const Box area{80, 110, 640, 290};
    for (const auto& [look, text, scale, x] : cases) {
        SCOPED_TRACE(text + std::string(" ") + look.placeholder + " at " + std::to_string(scale));
        // A field that cannot be edited shows no cursor when it has the keyboard.
        TextInputLook shownLook = look;
        shownLook.isEditable = false;
        const auto input = field(Lines::single, shownLook);
        input->setScale(scale);
        input->setX(x);
        input->setText(text);
        const Bitmap resting = shown(area);
        input->focus();
        EXPECT_EQ(differingShare(shown(area), resting, 0), 0);
        input->remove();
    }
}

// Like its widget, a resting line lies above what is drawn after it, unless that covers native views.
TEST_F(RealTextField, FloatsAboveTheStageAtRest) {
    const auto input = field(Lines::single);
    const auto over = stage()->add<Rect>(100, 100, Color::rgb(255, 0, 0));
    over->setPosition(input->position());
    // One pixel from the middle is enough: the field is empty, so its background shows there
    // unless the red square lies on top.
    const auto shownColour = [&] {
        drawFrame();
        drawFrame();
        const Point centre = toDisplay(input->position());
        return display.screenshot({centre.x, centre.y, centre.x + 1, centre.y + 1}).at(0, 0);
    };
    EXPECT_EQ(shownColour(), Pixel::from(Color::white()));
    over->setCoversNativeViews(true);
    EXPECT_EQ(shownColour(), Pixel::from(Color::rgb(255, 0, 0)));
}

// The widget fits its lines into the height that the box asks for them, and no more.
TEST_F(RealTextField, ShowsAsManyLinesAsItsHeightIsFor) {
    for (const TextInputLook& look : {TextInputLook{}, TextInputLook{.fontSize = 40, .font = Font::font2}}) {
        for (const int lines : {1, 3, 6}) {
            // Made with no height, since the box itself must be asked how much it needs for its
            // lines in this look.
            const auto input = stage()->add<TextInput>(400, 0, Lines::multiple, look);
            input->setPosition(360, 400);
            input->setHeight(input->heightFor(lines));
            // The text has one line more than the box is for: with 3 lines it is 1 to 4, each
            // number on its own line.
            std::string text = "1";
            for (int line = 2; line <= lines + 1; ++line) text += "\n" + std::to_string(line);
            input->setText(text);
            input->focus();
            drawFrame();
            const auto* box = dynamic_cast<QAbstractScrollArea*>(desktop.window().focusWidget());
            // An assertion that ends the test, because box is null when the focus is not on a
            // scrolling widget and is used right after.
            ASSERT_TRUE(box);
            // One line more than it is for, and only that one line is out of sight.
            EXPECT_EQ(box->verticalScrollBar()->maximum(), 1) << look.fontSize << " " << lines;
            input->remove();
        }
    }
}

// A line left scrolled shows the same part of its text at rest, and again when it wakes.
TEST_F(RealTextField, StaysScrolledAsItWasLeft) {
    const std::vector<std::string> keyings[] = {
        {"Home"}, {"End"}, {"Home", "ctrl+Right", "ctrl+Right"}, {"End", "Left"}};
    const Box area{120, 130, 600, 270};
    // Within this loop keys means the keys to press and hides the fixture's record of what the
    // stage heard.
    for (const auto& keys : keyings) {
        SCOPED_TRACE(testing::PrintToString(keys));
        // Without editing there is no cursor to be seen, so the pictures can be the same to the
        // pixel.
        const auto input = field(Lines::single, {.isEditable = false});
        input->setText("The beginning of a text far too long for the field, and its end");
        click(input->position());
        for (const std::string& key : keys) display.pressKey(key);
        const Bitmap edited = shown(area);
        click({360, 900});
        runUntil([&] { return !phases.empty() && phases.back() == ended; });
        EXPECT_EQ(differingShare(shown(area), edited, 0), 0);
        // Focus from code must wake the line without scrolling it to its start or end.
        input->focus();
        EXPECT_EQ(differingShare(shown(area), edited, 0), 0);
        input->remove();
    }
}

// A press on a resting line, a double click and a drag do what they do on an awake one.
TEST_F(RealTextField, APressOnARestingLineActsAsOnAnAwakeOne) {
    // Just after the first characters of the text. Two clicks on one spot would make a double click, so the field
    // moves between them.
    double y = 200;
    // Gives the point on the display just behind the given text. It reads y when it is called, not
    // when the gestures are listed, so it follows the field from 200 to 400. The size 25 has to be
    // the one in which the field draws its text.
    const auto after = [&](const std::string& start) {
        constexpr double fieldLeft = 360 - 200, padding = 6;
        return toDisplay({fieldLeft + padding + measureText(start, {.size = 25}).size.width, y});
    };
    // W shows what each gesture selected. The double click falls inside gamma and replaces that
    // word; the drag from behind al to behind alpha be replaces the letters between; the plain
    // click only sets the cursor, so W lands between gam and ma.
    const struct {
        const char* gesture;
        Action act;
        const char* typed;
    } gestures[] = {
        {"a double click", [&] { display.doubleClick(after("alpha beta ga")); }, "alpha beta W delta"},
        {"a drag", [&] { display.drag(after("al"), after("alpha be")); }, "alWta gamma delta"},
        {"a click", [&] { display.click(after("alpha beta gam")); }, "alpha beta gamWma delta"},
    };
    for (const auto& [gesture, act, typed] : gestures) {
        for (const bool isAwake : {false, true}) {
            SCOPED_TRACE(std::string(gesture) + (isAwake ? " on an awake line" : " on a resting line"));
            y = isAwake ? 400 : 200;
            const auto input = field(Lines::single);
            input->setY(y);
            input->setText("alpha beta gamma delta");
            if (isAwake) input->focus();
            settle();
            // The gestures go to display directly, because after() has already mapped their
            // points; the fixture's click takes points on the stage.
            act();
            display.type("W");
            expectText(input, typed);
            input->remove();
        }
    }
}

// A control stands upright wherever its object turns or stretches, and a press wakes it only where it shows.
TEST_F(RealTextField, ATurnedOrStretchedLineStandsUpright) {
    const struct {
        double rotation;
        double xScale;
        double yScale;
    } placings[] = {{30, 1, 1}, {0, 1.5, 1}, {-90, 0.8, 1.2}};
    // Wide enough for a line stretched by 1.5, which would be 600 wide and reach from 60 to 660.
    const Box area{40, 200, 680, 600};
    for (const auto& [rotation, xScale, yScale] : placings) {
        SCOPED_TRACE(rotation);
        const auto turned = stage()->add<Group>();
        turned->setPosition(360, 400);
        turned->setRotation(rotation);
        turned->setScale(xScale, yScale);
        const auto input = turned->add<TextInput>(400, 100, Lines::single, TextInputLook{.isEditable = false});
        input->setText("Upright words");
        const Bitmap resting = shown(area);
        input->focus();
        EXPECT_EQ(differingShare(shown(area), resting, 0), 0);
        turned->remove();
    }
}

TEST_F(RealTextField, ATurnedLineTakesPressesOnlyWhereItShows) {
    std::vector<TouchPhase> stageTouches;
    // Lies behind the field over the whole stage and records the presses that the field does not
    // take.
    const auto ground = stage()->add<Rect>(720, 1280, Color::black());
    ground->setPosition(360, 640);
    ground->onTouch([&](const TouchEvent& touch) {
        stageTouches.push_back(touch.phase);
        return true;
    });
    const auto turned = stage()->add<Group>();
    turned->setPosition(360, 400);
    turned->setRotation(30);
    const auto input = turned->add<TextInput>(400, 100, Lines::single);
    input->onEdit([this](const EditEvent& event) { phases.push_back(event.phase); });
    settle();

    // Within what the turned field would cover, but below the upright one.
    click({360, 480});
    runUntil([&] { return !stageTouches.empty(); });
    click({360, 400});
    runUntil([&] { return !phases.empty(); });
    // One began and one pair of touches for two clicks: the first went only to the ground, the
    // second only to the field.
    EXPECT_THAT(phases, ElementsAre(began));
    EXPECT_THAT(stageTouches, ElementsAre(TouchPhase::began, TouchPhase::ended));
}

// Of two overlapping controls the one drawn last lies on top and takes the press, whichever of them is awake.
TEST_F(RealTextField, TheFrontOfTwoOverlappingLinesTakesThePress) {
    for (const bool isBackEdited : {false, true}) {
        for (const Lines backLines : {Lines::single, Lines::multiple}) {
            SCOPED_TRACE(std::string(backLines == Lines::single ? "a line" : "a box") +
                         (isBackEdited ? " being edited" : "") + " behind");
            const auto front = field(Lines::single);
            const auto back = field(backLines);
            // At 260 the back one covers 210 to 310 and the front one 150 to 250, so the click at
            // 230 falls on both.
            back->setY(260);
            back->onEdit([](const EditEvent&) {});
            // The back one was added later and would lie on top without this.
            front->toFront();
            if (isBackEdited) back->focus();
            settle();
            click({360, 230});
            display.type("W");
            expectText(front, "W");
            EXPECT_EQ(back->text(), "");
            front->remove();
            back->remove();
        }
    }
}

TEST_F(RealTextField, FollowsItsObjectsScaleAndClip) {
    const auto clip = stage()->add<Container>(300, 1000);
    clip->setPosition(360, 640);
    const auto input = clip->add<TextInput>(400, 100, Lines::single, TextInputLook{.fontSize = 20});
    input->setScale(2);
    input->focus();
    drawFrame();

    // Scale 2 doubles the font from 20 to 40 and the field to 800 by 200. Around the clip's middle
    // at (360, 640) it would reach from -40 to 760 across, and the 300 wide clip leaves 210 to 510
    // of that.
    const QWidget& widget = *desktop.window().focusWidget();
    EXPECT_EQ(widget.font().pixelSize(), 40);
    EXPECT_EQ(widget.size(), QSize(800, 200));
    // visibleRegion counts from the widget's own corner, so it is moved by where that corner lies
    // in the window.
    EXPECT_EQ(widget.visibleRegion().boundingRect().translated(widget.mapTo(&desktop.window(), QPoint())),
              QRect(210, 540, 300, 200));
}

}  // namespace
}  // namespace brimlake

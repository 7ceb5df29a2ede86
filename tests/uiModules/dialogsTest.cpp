/*
 * Opens dialogs, menus and the colour picker on a bare screen and works them by tap, key and drag.
 * Their callbacks append to a shared list of answers, so a test sees from one comparison what was
 * reported, how often and in what order. Other checks measure the boxes on the stage, to see that
 * texts fit and buttons can be reached.
 */
#include <gmock/gmock.h>

#include "brimlake/settings/hexColors.h"
#include "brimlake/uiModules/bannerVariants.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "brimlake/uiModules/createTextField.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/dropDownMenu.h"
#include "brimlake/uiModules/paletteAndHex.h"
#include "support/appTest.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public AppTest {
protected:
    void askForAName() {
        // An empty text means that the input is accepted. The dialog opens with the very text it
        // refuses, so the refusal is on show from the start.
        const auto refuseOld = [](const std::string& text) { return text == "old" ? "Taken" : ""; };
        newInputLine({"Title", "Name", refuseOld, "old"}, [this](const InputLineResult& result) {
            answers.push_back(result.isOk ? result.value : "cancelled");
        });
        settle();
    }

    const Screen screen = registerScreen("test");
    // A corner that no dialog covers, for taps meant to miss.
    const Point outside{5, 5};
    std::vector<std::string> answers;
};

TEST_F(Dialogs, TheInputLineRefusesOkUntilTheTextIsAccepted) {
    askForAName();
    EXPECT_TRUE(shows("Taken"));
    tap(label("OK"));
    // Still refused, so the spaces at both ends are taken off before the text is checked.
    type(" old ");
    tap(label("OK"));
    EXPECT_THAT(answers, IsEmpty());
    // This is added to the text already there. Only the ends are trimmed, so the space before the
    // inner line break remains in the answer.
    type("\nnew\n");
    EXPECT_FALSE(shows("Taken"));
    tap(label("OK"));
    EXPECT_THAT(answers, ElementsAre("old \nnew"));
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_FALSE(testHost.hasKeyboardFocus());
}

TEST_F(Dialogs, EnterInTheInputLineIsOkAndShiftEnterBreaksTheLine) {
    askForAName();
    // Enter does what OK does, so with a refused text it neither closes the box nor breaks the
    // line.
    testHost.pressEnter();
    EXPECT_EQ(shown<TextInput>().at(0)->text(), "old");
    // The text given at the start is selected, so typing replaces it.
    type("new");
    // The argument stands for a held Shift.
    testHost.pressEnter(true);
    type("line");
    testHost.pressEnter();
    settle();
    EXPECT_THAT(answers, ElementsAre("new\nline"));
    EXPECT_THAT(shownTexts(), IsEmpty());
}

// A device's keyboard has no Shift+Enter to spare.
TEST_F(Dialogs, OnADeviceEnterInTheInputLineBreaksTheLine) {
    // Comes before the dialog opens, so that the input box is made for a device.
    useAndroid();
    askForAName();
    type("new");
    testHost.pressEnter();
    EXPECT_EQ(shown<TextInput>().at(0)->text(), "new\n");
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Dialogs, TheInputLineIsCancelledOnceByItsButtonOrATapOutside) {
    askForAName();
    const Spot cancel = label("Cancel");
    press(cancel).release();
    // The spot is kept from before, as the button may be gone by now. A second tap during the
    // closing must not add a second answer.
    tap(cancel);
    askForAName();
    tap(outside);
    EXPECT_THAT(answers, ElementsAre("cancelled", "cancelled"));
}

TEST_F(Dialogs, TheInputLineGrowsWithEveryLineOfItsTextToSix) {
    askForAName();
    const auto box = shown<TextInput>().at(0);
    const double oneLine = box->height();
    const auto enter = [&](const std::string& text) {
        box->selectAll();
        type(text);
    };
    const TextStyle style{.size = box->look().fontSize, .width = box->width() - 2 * 6};  // less the padding
    const auto linesNeeded = [&](const std::string& text) {
        // The ratio of two measured heights gives the number of lines the text wraps into at the
        // box's inner width.
        return std::round(measureText(text, style).size.height / measureText("x", style).size.height);
    };
    const double line = controlLineSpacing(box->look().font, box->look().fontSize);
    // Every line shows, and hardly more room than they take.
    const auto expectLinesHigh = [&](double lines, const std::string& text) {
        EXPECT_GE(box->height(), lines * line) << text;
        // Half a line of tolerance is enough for padding but not for a line too many. A single
        // line keeps the height the box opened with.
        EXPECT_NEAR(box->height(), std::max(oneLine, lines * line), line / 2) << text;
    };
    std::string longName;
    // Sixty letters without a space, so the text can wrap only inside the word.
    for (int word = 0; word < 5; ++word) longName += "Долгоживущий";

    for (const std::string& wrapped : {longName, longName + "\n" + longName, "x\n" + longName}) {
        enter(wrapped);
        EXPECT_GT(box->height(), oneLine) << wrapped;
        expectLinesHigh(linesNeeded(wrapped), wrapped);
    }
    // One text is too long by its line breaks, the other by wrapping; both must stop at six lines.
    for (const std::string& tooLong :
         {std::string("1\n2\n3\n4\n5\n6\n7\n8"), longName + longName + longName + longName}) {
        enter(tooLong);
        expectLinesHigh(6, tooLong);
    }
    // The box shrinks again when the text gets shorter.
    enter("old");
    EXPECT_DOUBLE_EQ(box->height(), oneLine);
    // The button has moved with the box and does not lie under it.
    EXPECT_GT(label("OK")->boundsOnStage().top, box->boundsOnStage().bottom);
}

TEST_F(Dialogs, OnlyItsButtonsCloseAQuestion) {
    for (const char* button : {"Yes", "No"}) {
        newBannerQuestion("Sure?", [&](bool isOk) { answers.push_back(isOk ? "yes" : "no"); });
        // A tap outside that closed the question would leave an extra answer or no button to tap.
        tap(outside);
        tap(label(button));
    }
    EXPECT_THAT(answers, ElementsAre("yes", "no"));
}

TEST_F(Dialogs, ARepeatedMessageOpensOnceAndALongOneKeepsItsButtonOnScreen) {
    const std::string message(3000, 'w');
    showMessage(message);
    // The same text is already open, so this adds nothing and the single OK below clears the
    // screen.
    showMessage(message);
    settle();
    tap(label("OK"));
    EXPECT_THAT(shownTexts(), IsEmpty());
    // Once closed, the same message may be opened again.
    showMessage(message);
    EXPECT_TRUE(shows(message));
}

TEST_F(Dialogs, OnTheDesktopEnterClosesTheNewestMessageButAnswersNoQuestion) {
    // The desktop comes first, because the switch to Android lasts for the rest of the test.
    for (const bool isAndroid : {false, true}) {
        if (isAndroid) useAndroid();
        newBannerQuestion("Sure?", [&](bool isOk) { answers.push_back(isOk ? "yes" : "no"); });
        for (const char* message : {"First", "Second"})
            showMessage(message, [&, message] { answers.push_back(message); });
        settle();
        // Three presses for two messages: on the desktop the third meets only the question and
        // must not answer it.
        for (int press = 0; press < 3; ++press) pressKey(keys::enter);
        settle();
        const std::vector<std::string> newestFirst{"Second", "First"};
        EXPECT_EQ(answers, isAndroid ? std::vector<std::string>() : newestFirst);
        EXPECT_TRUE(shows("Sure?"));
        EXPECT_EQ(shows("First"), isAndroid);
        answers.clear();
    }
}

TEST_F(Dialogs, ALongListPickerScrollsToItsLastRow) {
    std::vector<std::string> items;
    for (int i = 0; i < 30; ++i) items.push_back(std::to_string(i));
    const auto open = [&] {
        newVatiants(items, [&](auto row) { answers.push_back(row ? items.at(*row) : "nothing"); });
        settle();
    };
    open();
    // A few long drags bring the last of the thirty rows into view.
    for (int i = 0; i < 3; ++i) press({360, 1100}).dragBy(0, -900).hold(200).release();
    // A slip of 20 to the side during the press still chooses the row.
    press(label("29")).dragBy(20, 0).release();
    open();
    // Closing without a choice calls back with no row.
    tap(outside);
    EXPECT_THAT(answers, ElementsAre("29", "nothing"));
}

TEST_F(Dialogs, AMenuStaysOnScreenAndClosesBeforeItActs) {
    const auto open = [&] {
        // The row is ten units above the bottom edge, so the menu has to move up to stay on the
        // screen.
        openRowMenu(screen.chrome, contentHeight - 10, {{"First", {}}, {"Last", [&] { answers.push_back("last"); }}},
                    [&] { answers.push_back("closed"); });
        settle();
    };
    open();
    EXPECT_LT(label("Last")->boundsOnStage().bottom, contentHeight);
    tap(label("Last"));
    open();
    tap(outside);
    // The closing is reported before the chosen row acts, and a tap outside reports the closing
    // alone.
    EXPECT_THAT(answers, ElementsAre("closed", "last", "closed"));
}

TEST_F(Dialogs, AMenuShowsEachLabelWholeOnTheScreen) {
    const std::string wide = "Recently opened projects first";
    const std::string longest = "A label so long that no menu on any screen could ever show it on a line of its own";
    const std::string labels[] = {"Short", wide, longest, "Last"};
    const std::function<void(std::vector<MenuItem>)> menus[] = {
        [&](auto items) { openTopBarMenu(screen.chrome, std::move(items)); },
        [&](auto items) { openRowMenu(screen.chrome, contentHeight / 2, std::move(items)); },
    };
    for (const auto& open : menus) {
        // The items are built anew for each of the two menus, which take them over.
        open({{labels[0], {}}, {wide, {}}, {longest, [&] { answers.push_back("chosen"); }}, {labels[3], {}}});
        settle();
        double bottom = 0;
        for (const std::string& text : labels) {
            const Box box = label(text)->boundsOnStage();
            EXPECT_FALSE(label(text)->isCut()) << text;
            EXPECT_GE(box.left, 0) << text;
            EXPECT_LE(box.right, contentWidth) << text;
            // No label may begin above the end of the one before it, so a label that wraps has to
            // push the following ones down.
            EXPECT_GE(box.top, bottom) << text;
            bottom = box.bottom;
        }
        EXPECT_LE(bottom, contentHeight);
        tap(label(longest));
    }
    EXPECT_THAT(answers, ElementsAre("chosen", "chosen"));
}

TEST_F(Dialogs, TheColourPickerReportsWhatShowsUnderItsAim) {
    Color reported = Color::clear();
    // The parent is moved here and the picker is moved and scaled below, so a touch gives the
    // right colour only if its position is converted through both.
    screen.chrome->setPosition(60, 100);
    const auto picker = newPickerColor(screen.chrome, [&](Color color) { reported = color; });
    picker->setPosition(300, 400);
    picker->setScale(0.8);

    tap(picker->localToStage({0, 0}));
    // A tap on the picker's origin reports nothing, so the starting value is still there.
    EXPECT_EQ(reported, Color::clear());
    tap(picker->localToStage({275, 0}));
    EXPECT_EQ(rgbToHex(reported), "#00FFFF");

    const Point inside = picker->localToStage({-100, -60});
    Finger finger = press(picker->localToStage({0, 0})).moveTo(inside);
    // The colour is read from the drawn stage at the finger, and the report has to agree with it
    // to within 0.02.
    const Color seen = stage()->sampleColor(inside);
    EXPECT_NEAR(reported.red, seen.red, 0.02);
    EXPECT_NEAR(reported.blue, seen.blue, 0.02);
    // The drag goes on outside the picker and still reports a colour, white for the corner of the
    // stage.
    finger.moveTo({0, 0}).release();
    EXPECT_EQ(rgbToHex(reported), "#FFFFFF");
}

}  // namespace
}  // namespace brimlake

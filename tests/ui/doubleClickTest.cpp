// A double click on something that opens a screen, a dialog, a menu or a game opens it once: the second click was aimed
// at what the first one found, not at what has come up in its place. Every other press counts, however quick.
#include <gmock/gmock.h>

#include "brimlake/modules/names.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/createBlock.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "support/gameTest.h"
#include "words/blockCells.h"
#include "words/browser.h"
#include "words/common.h"
#include "words/formulaEditor.h"
#include "words/objectEditor.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

class DoubleClick : public GameTest {
protected:
    // The script must be in the hero's folder before the scene is opened, for the scene is given
    // only names and folders.
    void openScripts(const Script& script) {
        hero.script(script);
        app.idScene = project.firstScene.folder;
        scene_scripts("Hero", hero.folder, {app.idScene + "/objects", app.nmProject, project.firstScene.entry});
        settle();
    }

    // Answers where a parameter's cell of a drawn block can be tapped. Both indexes count from 0
    // and throw when there is no such block or cell.
    static Spot cell(std::size_t block, std::size_t index = 0) {
        return shown<DrawnBlock>().at(block)->cells.at(index).hitArea;
    }

    // Ends a game or screen and empties the stage, so that a label left over from one case cannot
    // satisfy the next.
    void startOver() {
        leave();
        stage()->removeChildren();
        settle();
    }

    // Adds one to variable 1 for each press that the game hears, so the variable tells how many
    // clicks came through.
    static inline const Script countsPresses{block("touchScreen"), addTo(1)};
};

TEST_F(DoubleClick, OpensOnceAndLetsEveryOtherPressThrough) {
    // In each case, open prepares a screen and answers the spot to click twice, and isRight looks
    // at the state after both clicks. The spot is taken once, so the second click lands there
    // whatever has appeared meanwhile.
    const struct {
        const char* what;
        std::function<Spot()> open;
        std::function<bool()> isRight;
    } cases[] = {
        {"Play: the game hears no press",
         [&] {
             openScripts(countsPresses);
             return Spot(icon("images/play.png"));
         },
         [&] { return isPlaying() && variable(1) == "0"; }},
        {"+: the block categories and none of them",
         [&] {
             openScripts({});
             return Spot(label("+"));
         },
         [&] { return app.scene == "categoriesScripts"; }},
        {"Continue: the object list and none of its objects",
         [&] {
             funsP::markOpened(project.folder);
             scene_main();
             settle();
             return Spot(label(app.words[Word::continueProject]));
         },
         [&] { return app.scene == "objects"; }},
        {"the formula editor's Result: its value stays on show",
         [&] {
             // The second parameter is 40 + 2, so the result to be shown is 42. A second click
             // that got through would close it again.
             openScripts({block("setPosition", {num(100), num(40) + op("+") + num(2)})});
             tap(cell(0, 1));
             tap(label(app.words[Word::editAsFormula]));
             return Spot(label(app.words[Word::keyValue]));
         },
         [&] { return shows("42"); }},
        {"a running game: it hears both presses",
         [&] {
             // One frame runs first, so the game is already there when the first click comes. Both
             // clicks then belong to it and the variable reaches 2.
             play(countsPresses).frames(1);
             return Spot(CENTER_X, CENTER_Y);
         },
         [&] { return isPlaying() && variable(1) == "2"; }},
    };
    for (const auto& [what, open, isRight] : cases) {
        doubleClick(open());
        EXPECT_TRUE(isRight()) << what;
        startOver();
    }
}

TEST_F(DoubleClick, AQuickTapInTheDialogThatHasJustOpenedCounts) {
    // Four blocks down, the selector's "New…" lies a little below the dialog's "For this object only".
    Script script(4, block("show"));
    script.push_back(block("setVariable"));
    openScripts(script);
    tap(cell(4));
    const Spot create = label(app.words[Word::newItem]);
    press(create).release();
    // Short enough for the next tap to count as quick, which is the point of this test.
    wait(100);
    // Keeps the x of the first tap, so the two taps differ only in height.
    const Spot thisObjectOnly{create.point.x, Spot(label(app.words[Word::forThisObject])).point.y};
    // Guards the test itself: if the layout moved the two further apart, the second tap would no
    // longer resemble a double click and the test would prove nothing.
    ASSERT_LT(create.point.y - thisObjectOnly.point.y, 72);
    tap(thisObjectOnly);
    type("lives");
    tap(label(app.words[Word::ok]));
    // Read from the hero's own folder, which shows that the tap chose the object's variable and
    // not merely closed the dialog.
    EXPECT_THAT(namesOf(funsP::readVariables(hero.folder, VariableKind::variable)), ElementsAre("lives"));
}

}  // namespace
}  // namespace brimlake

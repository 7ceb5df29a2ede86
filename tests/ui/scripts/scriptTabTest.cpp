/*
 * Plays touches, wheel turns and keys into the script editor and compares what it shows and what
 * it has stored with the expected script. Most scripts are written as outlines, in which a leading
 * minus marks a block that is switched off; outlined turns such a text into a script and
 * storedOutline reads the stored one back in the same form. The fixture adds drags past another
 * block, picks from the palette, scripts longer than the view and writes that fail on demand.
 * Expected failures have to be taken out of the failures list, which tests do with std::exchange.
 */
#include <filesystem>

#include "editorTest.h"
#include "platform/widgets/scrollView.h"
#include "words/palette.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScriptTab : public EditorTest {
protected:
    // To just past the centre of another block, as the blocks stand once this one has been lifted.
    void dragPast(std::size_t index, std::size_t other) {
        // Read before the long press, because lifting the block changes where the others stand.
        const double from = grip(index).point.y;
        Finger finger = longPress(grip(index));
        const double to = grip(other).point.y;
        // Ten units beyond the other centre, in the direction of travel, settle on which side of
        // that block the lifted one is dropped.
        finger.moveTo({gripX, to + (to > from ? 10 : -10)}).release();
        settle();
    }

    // Picks the first text on show that begins with labelPart, so the start of a longer label is
    // enough, and the order on the screen decides between several matches.
    void addFromPalette(WordId category, const std::string& labelPart) {
        tapAdd();
        tap(inView(label(app.words[category])));
        for (const auto& text : shown<Text>()) {
            if (text->text().starts_with(labelPart)) return tap(inView(text));
        }
        // FAIL returns from this helper only. The calling test runs on, and its later expectations
        // will probably fail too.
        FAIL() << labelPart;
    }

    // A script of numbered waits, too long for the view.
    void openLong(int waits) {
        // The start block takes index 0, so the wait numbered n stands at index n and the script
        // holds waits + 1 blocks.
        Script script{block("start")};
        for (int i = 1; i <= waits; ++i) script.push_back(block("wait", {num(i)}));
        open(script);
    }

    // A folder in the file's place makes every write fail.
    void breakWrites() const {
        const std::string file = absolutePath(documentFile(cat.folder + "/scripts.txt"));
        // The file must go first, since create_directories cannot make a folder where a regular
        // file stands.
        std::filesystem::remove(file);
        // The inner folder keeps the outer one from being empty, so a plain remove of the path
        // fails as well.
        std::filesystem::create_directories(file + "/taken");
    }
    // This leaves no script file at all. Until the editor's next successful write there is nothing
    // stored to read.
    void mendWrites() const { std::filesystem::remove_all(absolutePath(documentFile(cat.folder + "/scripts.txt"))); }

    static Ref<ScrollView> view() { return shown<ScrollView>().front(); }
};

TEST_F(ScriptTab, ADraggedBlockCarriesItsSpan) {
    const struct {
        const char* script;
        // The first index counts the whole script, the second only the blocks that remain after
        // the lift. In the third case, lifting the if at 1 takes alien, else and endIf along, so
        // index 1 is then show.
        std::size_t lifted, passed;
        const char* result;
    } cases[] = {
        {"start show hide stamp", 1, 2, "start hide stamp show"},
        {"start cycleForever hide endCycleForever show", 4, 3, "start cycleForever hide show endCycleForever"},
        {"start if alien else endIf show", 1, 1, "start show if alien else endIf"},
        {"start show hide", 2, 0, "start hide show"},
        {"start show touchObject hide", 2, 0, "touchObject hide start show"},
        {"start stamp touchObject if show endIf hide", 0, 1, "touchObject if show endIf start stamp hide"},
    };
    for (const auto& [script, lifted, passed, result] : cases) {
        open(outlined(script));
        // The drop point is not always the landing place. In the fourth case hide is dropped above
        // start and still lands below it, and in the last the lifted start lands after endIf, not
        // between if and endIf.
        dragPast(lifted, passed);
        EXPECT_EQ(storedOutline(), result) << script;
    }
}

TEST_F(ScriptTab, ALongPressAloneMovesNothingEvenWhenNestsFoldAboveIt) {
    const std::string outline = "start if show show show endIf touchObject hide touchScreen show show";
    open(outlined(outline));
    // Index 6 is touchObject, below the nest. The point is kept because grip(6) would no longer
    // give it once the nest has folded.
    const Point pressed = grip(6).point;
    Finger finger = longPress(pressed);
    // A drift of 15 during the hold still counts as no drag, so the lifted block is expected
    // within one unit of the pressed point.
    finger.dragBy(0, 15).hold(500);
    EXPECT_NEAR(floating().point.y, pressed.y, 1);
    finger.release();
    EXPECT_EQ(storedOutline(), outline);
}

TEST_F(ScriptTab, AQuickDragScrollsAndOnlyTheBlocksInViewAreDrawn) {
    openLong(200);
    const Script before = stored();
    // The finger moves without waiting first, which scrolls the view instead of lifting a block.
    press({CENTER_X, grip(0).point.y + 50}).dragBy(0, -400).hold(300).release();
    // Offsets turn negative as the view moves down the script. A drag of 400 has to carry it by
    // more than 300.
    EXPECT_LT(view()->offset(), -300);
    EXPECT_EQ(stored(), before);

    // The turn is far longer than the script, so the view has to stop at the last block, the wait
    // numbered 200.
    input().wheel({CENTER_X, CENTER_Y}, -1e6);
    EXPECT_TRUE(shows("200"));
    // Of 201 blocks fewer than 20 are drawn, so a position in this list is not an index into the
    // script.
    EXPECT_LT(shown<DrawnBlock>().size(), 20);
}

TEST_F(ScriptTab, OnlyAMouseDragsABlockByItsHandleWithoutWaiting) {
    for (const auto& [isMouse, result] : {std::pair{true, "start hide stamp show"}, {false, "start show hide stamp"}}) {
        // This flag decides whether the pointer counts as a mouse; the gesture below is the same
        // in both rounds.
        utils.isWin = isMouse;
        open(outlined("start show hide stamp"));
        // Index 3 still counts the whole script, as the press alone lifts nothing. With the mouse,
        // show passes stamp and lands last.
        press(grip(1)).moveTo({gripX, grip(3).point.y + 10}).release();
        EXPECT_EQ(storedOutline(), result);
    }
}

TEST_F(ScriptTab, HoldingABlockNearAnEdgeCarriesItToThatEndOfTheScript) {
    openLong(60);
    // The block is held ten units from the lower edge for long enough to scroll through all 60
    // waits, so the first wait becomes the last.
    longPress(grip(1)).moveTo({gripX, contentHeight - 10}, 8).hold(4000).release();
    EXPECT_EQ(stored().back(), block("wait", {num(1)}));
    // An assertion that stops the test, since the next gesture has to take hold of this block on
    // the screen.
    ASSERT_TRUE(shows("1"));

    longPress(floating()).moveTo({gripX, 0}, 8).hold(4000).release();
    // Held at the top, the block lands at index 1, because start keeps index 0.
    EXPECT_EQ(stored()[1], block("wait", {num(1)}));
    EXPECT_EQ(stored().size(), 61);
}

TEST_F(ScriptTab, ABlockDraggedAwayFromAnEdgeScrollsNothing) {
    openLong(60);
    view()->scrollTo(-2000);
    // The press is only 60 below the top of the view, close enough to the edge to scroll if
    // position alone decided it.
    Finger finger = longPress({gripX, view()->y() + 60});
    finger.dragBy(0, 120).hold(500);
    EXPECT_NEAR(view()->offset(), -2000, 1);
    // The finger goes from 180 back to 80 below the top. That is farther from the edge than where
    // it was pressed, yet moving towards the edge now scrolls by more than 100.
    finger.dragBy(0, -100).hold(500);
    EXPECT_GT(view()->offset(), -1900);
}

TEST_F(ScriptTab, TheBlockMenuActsOnTheSpan) {
    const struct {
        std::size_t index;
        WordId row;
        const char* result;
    } cases[] = {
        {1, Word::deleteBlock, "start -hide touchObject"},
        {0, Word::deleteBlock, "touchObject"},
        {1, Word::switchBlockOff, "start -if -show -endIf -hide touchObject"},
        {4, Word::switchBlockOn, "start if show endIf hide touchObject"},
    };
    // The menu at 1 acts on if, show and endIf together, and the one at 0 on everything from start
    // up to touchObject. The hide at 4 has no companions and changes alone.
    for (const auto& [index, row, result] : cases) {
        open(outlined("start if show endIf -hide touchObject"));
        fromBlockMenu(index, row);
        EXPECT_EQ(storedOutline(), result);
        const Script script = stored();
        // The bool compares as a number: the second image of a block that is off has desaturation
        // 1, that of a block that is on has 0.
        for (std::size_t i = 0; i < script.size(); ++i) EXPECT_EQ(drawn(i)->image2->desaturation(), !script[i].isOn);
    }
}

TEST_F(ScriptTab, ADoubleTapOnABlockChoosesNothingInItsMenu) {
    openLong(12);
    const Script before = stored();
    for (const std::size_t index : {1, 4, 6}) {
        // The second click arrives when the menu may already be open under the pointer, and it
        // must not choose a row there.
        doubleClick(grip(index));
        EXPECT_TRUE(shows(app.words[Word::deleteBlock])) << index;
        EXPECT_EQ(stored(), before) << index;
        // A tap in the corner closes the menu before the next round.
        tap({5, 5});
    }
}

TEST_F(ScriptTab, ScrolledToTheEndTheLastBlocksCellsAreClearOfTheRoundButtons) {
    // A cell of a placement offers to place it visually; any other opens the formula editor at once.
    const std::pair<BlockRecord, std::function<bool()>> cases[] = {
        {block("transitionPosition2", {num(1), num(100), num(200)}),
         [] { return shows(app.words[Word::editAsFormula]); }},
        {block("setCircleHitbox", {num(100)}), [] { return app.scene == "formula_editor"; }},
    };
    for (const auto& [last, cellOpened] : cases) {
        Script script{block("start")};
        for (int i = 1; i <= 12; ++i) script.push_back(block("wait", {num(i)}));
        script.push_back(last);
        open(script);
        input().wheel({CENTER_X, CENTER_Y}, -1e6);
        settle();
        // Only the blocks in view are drawn, so the last drawn one is the script's last block only
        // after the scroll to the end.
        const Box cell = shown<DrawnBlock>().back()->cells.back().hitArea->boundsOnStage();
        // The tap lands two units inside the cell's right edge. A round button lying over that
        // spot would take it and the cell would not open.
        tap(Spot{cell.right - 2, cell.centre().y});
        EXPECT_TRUE(cellOpened()) << last.type;
    }
}

TEST_F(ScriptTab, ACopyFloatsAndHoldsTheFrameStillUntilItIsDropped) {
    open(outlined("start if -show endIf"));
    // The copy takes the whole span from if to endIf, with show still switched off.
    fromBlockMenu(1, Word::copyBlock);
    tapTab(1);
    tapAdd();
    tap(icon("images/play.png"));
    tap(icon("images/menu.png"));
    // While the copy floats, neither the tab, the buttons nor this key may act. Escape does not
    // even discard the copy, which is dropped further down.
    pressKey(keys::escape);
    EXPECT_EQ(app.scene, "scripts");
    EXPECT_FALSE(shows(app.words[Word::remove]));
    EXPECT_EQ(storedOutline(), "start if -show endIf");

    // Tapping the floating copy drops it where it is, here at the end, and only then is it stored.
    tap(floating());
    EXPECT_EQ(storedOutline(), "start if -show endIf if -show endIf");
    // With nothing floating any more, the same key leaves the editor.
    pressKey(keys::escape);
    EXPECT_EQ(app.scene, "objects");
}

TEST_F(ScriptTab, APickedBlockArrivesWithItsCompanions) {
    open({});
    // In an empty script the picked block is stored at once, below a start block and together with
    // its closing block.
    addFromPalette(Word::categoryControl, "Repeat forever");
    EXPECT_EQ(storedOutline(), "start cycleForever endCycleForever");

    addFromPalette(Word::categoryControl, "If");
    // The If is still floating, so the stored script keeps its three blocks until the drop.
    EXPECT_EQ(stored().size(), 3);
    press(floating()).moveTo({gripX, grip(2).point.y - 10}).release();
    // Either kind of if block, with or without an else, may be the first match in the palette.
    EXPECT_THAT(storedOutline(), testing::MatchesRegex("start cycleForever if (else )?endIf endCycleForever"));
}

TEST_F(ScriptTab, AddingABlockCountsAUseOfItsFunction) {
    // The function begins with a use count of 2, so one more block has to store 3.
    project.firstScene.function(4, "jump", 2);
    open({});
    addFromPalette(Word::categoryEvent, "jump");
    EXPECT_EQ(funsP::readFunctions(app.idScene).at(0).useCount, 3);
}

TEST_F(ScriptTab, MultiSelectMarksSpansThroughTheirHeads) {
    const struct {
        WordId mode;
        std::vector<std::size_t> taps;
        const char* result;
    } cases[] = {
        {Word::remove, {1, 5}, "start hide"},
        {Word::remove, {1, 2, 3}, "start hide touchObject"},
        {Word::remove, {4, 0, 0, 2}, "start if endIf hide touchObject"},
        {Word::switchBlocks, {0}, "-start -if show -endIf -hide touchObject"},
    };
    // Marking a head marks its span, and taps on blocks inside a marked span change nothing, as
    // the second case shows. In the third, hide is marked first, then start is marked and
    // unmarked, which takes the mark off hide too, so only show goes. Switching flips each marked
    // block by itself, so show comes on while the others go off.
    for (const auto& [mode, taps, result] : cases) {
        open(outlined("start if -show endIf hide touchObject"));
        fromTopMenu(mode);
        for (const std::size_t index : taps) tapCheckbox(index);
        tap(icon("images/check.png"));
        EXPECT_EQ(storedOutline(), result);
    }
}

TEST_F(ScriptTab, ABlockMarkedThroughItsSpanIsSeeThroughInOnePiece) {
    open(outlined("start if show endIf"));
    fromTopMenu(Word::remove);
    tapCheckbox(1);
    // Along the top of its body, clear of the grip and the label, the block has one colour all the way across.
    const Box picture = drawn(2)->image1->boundsOnStage();
    const int y = static_cast<int>(picture.top + picture.height() / 8);
    const Bitmap screen = screenshot();
    const Pixel body = screen.at(static_cast<int>(picture.left) + 60, y);
    // Block 2 is marked only through the if above it. Were its parts faded one by one, overlapping
    // pieces would show through one another and the colour would change along this line.
    for (int x = static_cast<int>(picture.left) + 60; x < contentWidth - 20; ++x) {
        ASSERT_EQ(screen.at(x, y), body) << x;
    }
}

TEST_F(ScriptTab, BackCancelsMultiSelectInWhichBlocksAndCellsDoNothing) {
    open({block("start"), block("wait", {num(1)})});
    fromTopMenu(Word::remove);
    tapCheckbox(1);
    tapCell(1);
    // None of these taps may open a cell, a block menu or the palette while blocks are being
    // selected.
    tap({CENTER_X, grip(0).point.y});
    tapAdd();
    EXPECT_FALSE(shows(app.words[Word::deleteBlock]));

    // One press ends the selection only: the editor stays open and the marked wait is not removed.
    pressKey(keys::escape);
    EXPECT_EQ(app.scene, "scripts");
    EXPECT_TRUE(shows("Cat"));
    EXPECT_EQ(storedOutline(), "start wait");
}

TEST_F(ScriptTab, ADamagedScriptIsShownAndRepairedBlockByBlock) {
    put(cat.folder + "/scripts.txt", R"([["start"],["endIf",[],"on"],["alien",[7],"on"],["repeat",[],"on"],
                                          ["else",[],"on"],["show",[],"on",{"note":1}]])");
    openStored();
    for (int i = 0; i < 4; ++i) {
        // Each deletion moves the next damaged block up to index 1: endIf without an if, the
        // unknown alien, repeat without its end, then a lone else. Deleting repeat must take
        // neither else nor show along.
        tap(grip(1));
        EXPECT_FALSE(shows(app.words[Word::copyBlock]));
        tapWord(Word::deleteBlock);
    }
    EXPECT_EQ(storedOutline(), "start show");
    // The extra field of show has to survive all four rewrites of the file.
    EXPECT_THAT(get(cat.folder + "/scripts.txt"), HasSubstr(R"({"note":1})"));
}

TEST_F(ScriptTab, AScriptThatIsNoListOpensNoEditorAndStaysAsItIs) {
    // The first text breaks off halfway. The second is valid JSON, but an object instead of a
    // list.
    for (const char* content : {"[[\"start\",", "{\"start\":1}"}) {
        put(cat.folder + "/scripts.txt", content);
        scene_objects({project.firstScene.folder + "/objects", app.nmProject, project.firstScene.entry});
        tap(label("Cat"));
        // Taking the failures out empties the list, so the second round sees only its own.
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("scripts.txt")));
        EXPECT_EQ(app.scene, "objects");
        EXPECT_EQ(get(cat.folder + "/scripts.txt"), content);
    }
}

TEST_F(ScriptTab, AFailedWriteIsReportedAndChangesNothing) {
    open(outlined("start if show endIf hide"));
    breakWrites();
    dragPast(1, 1);
    fromBlockMenu(1, Word::deleteBlock);
    // The drag and the deletion each try one write and report it once.
    EXPECT_EQ(std::exchange(failures, {}).size(), 2);

    mendWrites();
    // Index 4 is hide only if the editor has also kept the two failed changes out of the script it
    // holds in memory.
    fromBlockMenu(4, Word::switchBlockOff);
    EXPECT_EQ(storedOutline(), "start if show endIf -hide");
}

TEST_F(ScriptTab, AnInterruptedDragLosesNothing) {
    open(outlined("start if show endIf touchObject hide"));
    Finger finger = longPress(grip(0));
    pressKey(keys::escape);
    EXPECT_EQ(app.scene, "scripts");
    // The span from start to endIf is in the air, yet all six blocks are still stored.
    EXPECT_EQ(stored().size(), 6);

    finger.moveTo({gripX, CENTER_Y + 200});
    // Escape has not ended the drag, so the finger could still move. Ending all touches drops the
    // span at its latest place, below hide.
    input().releaseAll();
    EXPECT_EQ(storedOutline(), "touchObject hide start if show endIf");
}

TEST_F(ScriptTab, TheScriptOutlastsAVisitToAnotherTabAndARun) {
    open(outlined("start show hide"));
    fromBlockMenu(2, Word::deleteBlock);
    tapTab(2);
    // Another tab shows no blocks, so the two counted below must have been drawn anew from the
    // shortened script.
    EXPECT_TRUE(shown<DrawnBlock>().empty());
    tapTab(0);
    EXPECT_EQ(shown<DrawnBlock>().size(), 2);

    tap(icon("images/play.png"));
    EXPECT_EQ(app.scene, "game");
    pressKey(keys::back);
    settle();
    EXPECT_TRUE(shows("Cat"));
    EXPECT_EQ(shown<DrawnBlock>().size(), 2);
}

TEST_F(ScriptTab, ATabWhoseListIsDamagedLeavesTheScriptOnShow) {
    put(cat.folder + "/sounds.txt", "oops");
    open(outlined("start show"));
    tapTab(2);
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("sounds.txt")));
    // The failed change of tab must leave the script not only visible but also open to editing and
    // storing.
    fromBlockMenu(1, Word::deleteBlock);
    EXPECT_EQ(storedOutline(), "start");
}

}  // namespace
}  // namespace brimlake

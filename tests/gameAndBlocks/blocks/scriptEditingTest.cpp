/*
 * Checks the rules for editing a script's blocks through functions that take a script and return
 * an answer, with no editor shown. Scripts are written as outlines, one word for each block, which
 * outlined turns into a Script and outlineOf turns back, so that cases read and compare as text.
 * The tests cover which blocks move together, what may be done with a broken nest, where a new
 * block lands, and how parameters are completed.
 */
#include "brimlake/gameAndBlocks/blocks/scriptEditing.h"

#include "support/appTest.h"
#include "support/projectBuilder.h"
#include "support/scriptOutline.h"

namespace brimlake {
namespace {

using ScriptEditing = AppTest;

TEST_F(ScriptEditing, ABlockGoesWithItsScriptOrItsNest) {
    // An event takes everything up to the next event, and an opener everything through its own
    // closer. An opener whose closer is absent or lies beyond another event takes itself alone.
    const struct {
        const char* script;
        std::size_t index;
        const char* span;
    } cases[] = {
        {"start show hide", 1, "show"},
        {"start show alien touchObject hide", 0, "start show alien"},
        {"start touchObject", 0, "start"},
        {"start if repeat alien endRepeat else show endIf hide", 1, "if repeat alien endRepeat else show endIf"},
        {"start if repeat show endRepeat endIf", 2, "repeat show endRepeat"},
        {"start repeat show", 1, "repeat"},
        {"start repeat show touchObject endRepeat", 1, "repeat"},
    };
    for (const auto& [script, index, span] : cases) EXPECT_EQ(outlineOf(spanAt(outlined(script), index)), span);
}

// The second else of an if, an else inside a repeat, and a closer without an opener are all D. So
// is a repeat whose closer stands below another event, and the block alien even in a whole nest.
TEST_F(ScriptEditing, HalfANestCanOnlyBeDeleted) {
    // A letter for each block: Free, With its opener or Delete only.
    const std::pair<const char*, const char*> cases[] = {
        {"start if repeat endRepeat else alien endIf", "FFFWWDW"},
        {"endIf start else repeat endRepeat endRepeat", "DFDFWD"},
        {"start if else else endIf repeat else endRepeat", "FFWDWFDW"},
        {"start if if else endIf else endIf", "FFFWWWW"},
        {"start repeat show touchObject endRepeat", "FDFFD"},
    };
    for (const auto& [outline, expected] : cases) {
        const Script script = outlined(outline);
        std::string handlings;
        // The value of each handling serves as an index into the letters, so they must stay in the
        // order of the enumerators.
        for (std::size_t i = 0; i < script.size(); ++i) handlings += "FWD"[static_cast<int>(handlingOf(script, i))];
        EXPECT_EQ(handlings, expected) << outline;
    }
}

TEST_F(ScriptEditing, ANewBlockEntersOutsideEveryNestAndBelowTheFirstEvent) {
    const Script script = outlined("start if repeat show endRepeat endIf hide repeat show");
    // The outer if spans 1 to 5, so a start at 2 moves on to 6. The repeat at 7 is never closed
    // and so does not push 8 away, and 20 is brought back to the script's size, 9.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 1}, {1, 1}, {2, 6}, {5, 6}, {6, 6}, {8, 8}, {20, 9}};
    for (const auto& [from, point] : cases) EXPECT_EQ(insertionPoint(script, from, block("show")), point) << from;
    EXPECT_EQ(insertionPoint(script, 0, block("touchObject")), 0);
}

TEST_F(ScriptEditing, OnlyAnAddWithNoPlaceToChooseSkipsTheDrag) {
    const std::array<const char*, 3> cases[] = {
        {"", "repeat endRepeat", "start repeat endRepeat"},
        {"", "touchObject", "touchObject"},
        {"hide", "show", "hide show"},
        {"start", "touchObject", "drag"},
        {"start hide", "show", "drag"},
    };
    // An empty result means that the user has to choose the place. An ordinary block added to an
    // empty script gets a start above it, while a script without an event simply grows at its end.
    for (const auto& [script, blocks, expected] : cases) {
        const auto added = withAddedAtOnce(outlined(script), outlined(blocks));
        EXPECT_EQ(added ? outlineOf(*added) : "drag", expected);
    }
}

// A selector where setPosition takes a formula gives way to an empty formula, and the sound 2 and
// 3 beside it stay.
TEST_F(ScriptEditing, MissingAndMisshapenParametersAreReplacedByEmptyOnes) {
    EXPECT_EQ(withEveryParameter(block("setVariable")), block("setVariable", {pick("globalVariable"), Formula{}}));
    EXPECT_EQ(withEveryParameter(block("setPosition", {pick("images"), num(2), num(3)})),
              block("setPosition", {Formula{}, num(2), num(3)}));
}

}  // namespace
}  // namespace brimlake

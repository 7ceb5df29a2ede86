/*
 * Runs scripts of loops, waits and conditions and checks their effect on the game's variables,
 * often frame by frame. Most scripts count in variable 1 what was reached, and some use another
 * variable to show that the blocks after it went on. A game plays its first blocks as soon as it
 * is started, so a check right after the start sees what happens before any later frame. Further
 * tests hold failing blocks to their rules, and make scripts long and deep enough to strain the
 * Lua interpreter.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/gameTest.h"

namespace brimlake {
namespace {

using Control = GameTest;

// Serves as the counter or the element variable of the loops below.
const Selector second = pick("globalVariable", 2);

TEST_F(Control, RepeatRunsTheWholePartOfANumericCountOnePassAFrame) {
    // The part after the point is dropped, a negative count gives no pass, and a count given as
    // text gives none either, even if it reads as a number.
    const std::pair<Formula, int> cases[] = {{num(3), 3}, {num(2.5), 2}, {num(-1), 0}, {text("3"), 0}};
    for (const auto& [count, passes] : cases) {
        run({block("repeat", {count}), addTo(1), block("endRepeat"), addTo(2)});
        // The first pass belongs to the start itself and the others to later frames, so at most
        // one is done here.
        EXPECT_EQ(number("var_1"), std::min(passes, 1));
        frames(10);
        EXPECT_EQ(number("var_1"), passes);
        // The block after the loop runs once, even when the loop has made no pass.
        EXPECT_EQ(variable(2), "1");
    }
}

TEST_F(Control, WaitsEndInTheFrameInWhichTheirTimeHasPassed) {
    // A wait of 0 goes on at once, within the same frame. Unlike a repeat count, a time given as
    // text is read as a number.
    run({block("wait", {num(0)}), addTo(1), block("wait", {text("1")}), addTo(1)});
    EXPECT_EQ(variable(1), "1");
    // A second is 60 frames here: after 59 the script still waits, and the sixtieth lets it go on.
    frames(59);
    EXPECT_EQ(variable(1), "1");
    frames(1);
    EXPECT_EQ(variable(1), "2");
}

TEST_F(Control, TimersWaitBeforeEveryPass) {
    for (const auto& [opener, closer] : {std::pair{"timer", "endTimer"}, {"timer3", "endTimer2"}}) {
        // With half a second before each of three passes, nothing has happened at 450 ms. At 1100
        // ms the passes of 500 and 1000 are done, and at 3100 ms all three are, with no fourth.
        run({block(opener, {num(3), num(0.5)}), addTo(1), block(closer)}).wait(450);
        EXPECT_EQ(variable(1), "0");
        wait(650);
        EXPECT_EQ(variable(1), "2");
        wait(2000);
        EXPECT_EQ(variable(1), "3");
    }
}

TEST_F(Control, OnlyFalseAndNothingFailACondition) {
    // This is Lua's own rule: 0 and the empty text count as true. Variable 99 does not exist and
    // reads as nil, which fails like false.
    const std::pair<Formula, const char*> cases[] = {
        {num(0), "then"}, {text(""), "then"}, {fn("false"), "else"}, {globalVariable(99), "else"}};
    for (const auto& [condition, branch] : cases) {
        run({block("if", {condition}), setVariable(1, text("then")), block("else"), setVariable(1, text("else")),
             block("endIf")});
        EXPECT_EQ(variable(1), branch);
    }
}

TEST_F(Control, ConditionalLoopsAndWaitsFollowTheirCondition) {
    // The loop makes one pass a frame until variable 1 is 5. The second script looks at its
    // condition often enough to catch the moment when it is 3, and copies that value, hence 53.
    play({block("start"), block("repeatIsTrue", {globalVariable(1) + fn("<") + num(5)}), addTo(1), block("endRepeat"),
          block("start"), block("waitIfTrue2", {globalVariable(1) + op("=") + num(3)}),
          setVariable(2, globalVariable(1))})
        .frames(20);
    EXPECT_EQ(lua("var_1 .. var_2"), "53");
}

TEST_F(Control, CountingAndListLoopsNestAndFinishWithinAFrame) {
    // Each outer count is appended once for each of the two inner passes, giving 1, 1, 2, 2, 3, 3,
    // whose sum is 12. No frame is asked for after the start, so all loops have to finish in one
    // go.
    run({block("for", {num(1), num(3), second}), block("for", {num(1), num(2), pick("localVariable")}),
         block("addElementArray", {globalVariable(2), pick("globalArray", 1)}), block("endFor"), block("endFor"),
         block("foreach", {pick("globalArray", 1), second}), addTo(1, globalVariable(2)), block("endForeach")});
    EXPECT_EQ(lua("table.concat(list_1)"), "112233");
    EXPECT_EQ(variable(1), "12");
}

TEST_F(Control, AFailingActionIsSkippedAndAFailingControlBlockEndsItsThread) {
    // The text tells whether the final addTo ran. Unknown, commenting, switched-off and unfinished
    // action blocks let the script go on. A wait, an if or a foreach that cannot be evaluated ends
    // it, since there is no sensible way past it.
    const std::pair<Script, const char*> cases[] = {
        {{addTo(2, text("abc"))}, "1"},
        {{block("noSuchBlock"), block("commentary"), switchedOff(block("stopScript")),
          block("runScene", {pick("scenes")})},
         "1"},
        {{block("stopScript")}, "0"},
        {{block("wait", {text("abc")})}, "0"},
        {{block("if", {num(1) + fn("<") + text("a")}), block("endIf")}, "0"},
        {{block("foreach", {pick("globalArray"), second}), block("endForeach")}, "0"},
    };
    // Taken by copy, because the loop appends the counting block to the script.
    for (auto [blocks, reached] : cases) {
        blocks.push_back(addTo(1));
        run(blocks).frames(3);
        EXPECT_EQ(variable(1), reached) << blocks[0].type;
    }
}

// Each block fails: on what variable 2 holds, or on arithmetic or an ordering of a truth. Variable 3 counts how many of
// the blocks after them run.
TEST_F(Control, FailingBlocksAmongOthersAreSkippedInLoopsAndConditionsToo) {
    const Formula two = globalVariable(2);
    const std::vector<BlockRecord> onItsValue = {
        addTo(2),
        setVariable(1, two + op("×") + num(2)),
        setVariable(1, num(1) + op("-") + two),
        setVariable(1, two + fn("<") + num(2)),
        addTo(1, two),
    };
    // Variable 2 is 5 here, and yet each block fails. For example, not 5 × 2 is (not 5) × 2, which
    // multiplies false, and 5 < 9 < 10 compares true with 10.
    const std::vector<BlockRecord> onTruths = {
        setVariable(1, op("(") + two + fn("<") + num(9) + op(")") + op("+") + num(1)),
        setVariable(1, fn("not") + two + op("×") + num(2)),
        addTo(1, two + op("=") + num(5)),
        setVariable(1, two + fn("<") + num(9) + fn("<") + num(10)),
        setVariable(1, op("-") + fn("true")),
        setVariable(1, text("a") + op("+") + two),
    };
    const std::tuple<Formula, const char*, std::vector<BlockRecord>> cases[] = {
        {text("abc"), "abc", onItsValue},
        {fn("true"), "true", onItsValue},
        {globalVariable(9), "nil", onItsValue},
        {num(5), "5", onTruths},
    };
    for (const auto& [value, shown, failing] : cases) {
        Script script = {setVariable(2, value), block("for", {num(1), num(3), pick("globalVariable", 4)})};
        // The count after each failing block shows that the failure ended neither the pass nor the
        // thread.
        for (const BlockRecord& fails : failing) script.insert(script.end(), {fails, addTo(3)});
        // One failing block stands in a branch taken by if and another in a branch taken by else,
        // so that both kinds of branch are covered.
        script.insert(script.end(), {block("if", {num(1)}), failing[0], addTo(3), block("else"), block("endIf"),
                                     block("if", {fn("false")}), block("else"), failing[1], addTo(3), block("endIf"),
                                     block("endFor"), addTo(3)});
        run(script);
        // Three passes each count every listed block and the two in the branches, and one more
        // count follows the loop. Five blocks give 3 × 7 + 1 = 22, and six give 25.
        const std::size_t reached = 3 * (failing.size() + 2) + 1;
        // Variable 1 must still be 0, since no failing block may store half a result.
        EXPECT_EQ(lua("var_1 .. ' ' .. tostring(var_2) .. ' ' .. var_3"), fmt::format("0 {} {}", shown, reached))
            << shown;
    }
}

TEST_F(Control, NoLengthOrDepthOfScriptMeetsTheInterpretersLimits) {
    constexpr int length = 70'000;
    constexpr int depth = 90;
    Script script{block("repeat", {num(2)})};
    script.insert(script.end(), depth, block("for", {num(1), num(1), second}));
    // Each step adds a different number, so the script also needs 70,000 different constants.
    for (int step = 1; step <= length; ++step) script.push_back(addTo(1, {{"number", step}}));
    script.insert(script.end(), depth, block("endFor"));
    script.insert(script.end(), {block("wait", {num(0.01)}), block("endRepeat")});
    run(script).frames(5);
    EXPECT_THAT(messages, testing::IsEmpty());
    // Two passes over the sum n(n + 1) / 2 make n(n + 1), here 4,900,070,000. That is more than an
    // int holds, so the product is taken in double.
    EXPECT_EQ(number("var_1"), double{length} * (length + 1));
}

// A block that runs without protection has its formula written where it stands, inside its loops; its protected step
// stands apart. A deep formula, or a formula deep in loops, must not make the script too deep for the interpreter.
TEST_F(Control, AFormulaDeepInsideLoopsPlaysAsItsProtectedStepWould) {
    const BlockRecord forLoop = block("for", {num(1), num(1), second}), forever = block("cycleForever");
    const std::tuple<BlockRecord, std::size_t, std::size_t> cases[] = {
        {forLoop, 90, 100}, {forever, 85, 100}, {forLoop, 170, 30}, {forever, 80, 30}, {forever, 60, 36},
    };
    for (const auto& [loop, loops, brackets] : cases) {
        // Wraps variable 3 plus 1 in the given number of brackets, which leaves the value at 4 + 1
        // = 5 however deep they go.
        Formula formula(brackets, {"(", "("});
        formula = formula + globalVariable(3) + op("+") + num(1);
        formula.insert(formula.end(), brackets, {")", ")"});
        Script script{setVariable(3, num(4))};
        script.insert(script.end(), loops, loop);
        script.insert(script.end(), {setVariable(1, formula), addTo(4)});
        // The for loops make one pass each, and the endless ones have made only their first when
        // the check comes, so variable 4 is 1 in both cases.
        script.insert(script.end(), loops, block(loop.type == "for" ? "endFor" : "endCycleForever"));
        run(script);
        // Takes the messages out as it checks them, so that each case answers only for its own.
        ASSERT_THAT(std::exchange(messages, {}), testing::IsEmpty()) << loop.type << " " << loops;
        EXPECT_EQ(lua("var_1 .. ' ' .. var_4"), "5 1") << loop.type << " " << loops;
    }
}

}  // namespace
}  // namespace brimlake

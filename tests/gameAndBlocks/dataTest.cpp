/*
 * Checks how scripts set, show, edit, save and load variables and arrays. Variable 1 and array 1
 * of the whole game are the usual subjects, and variable 2 often counts that the script went on.
 * Results are read through Lua, from the texts on the stage, or from the files in the project's
 * and the object's folder. Saved data is tested over two runs, where the second starts afresh and
 * has only the file to go by.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/display/text.h"
#include "support/gameTest.h"

namespace brimlake {
namespace {

using Data = GameTest;
using testing::ElementsAre;

const Selector score = pick("globalVariable", 1);
const Selector list = pick("globalArray", 1);

BlockRecord append(const Formula& value) {
    return block("addElementArray", {value, list});
}

// Neighbouring number tokens are written as one text, which reads as one numeral or as numerals joined by a minus that
// binds as loosely as any other: `not 1 -5` is `(not 1) - 5`, which fails. Each block here fails, or gives what the
// second variable shows, and the block after it runs either way.
TEST_F(Data, SettingOrChangingReadsNeighbouringNumbersAsTheInterpreterDoes) {
    const Formula no = fn("not");
    struct Case {
        const char* type;
        Formula formula;
        const char* value;
    };
    // Variable 1 starts at 7, so a 7 in the last column is a block that changed nothing. The
    // tokens 2, 5 and -3 become 25-3, so not applies to 25 and the subtraction fails. In the ninth
    // case 1, the point and 5 join into 1.5, and 7 + 1.5 - 10 is -1.5.
    const Case cases[] = {
        {"setVariable", no + num(1) + num(-5), "7"},
        {"setVariable", no + num(2) + num(5) + num(-3), "7"},
        {"setVariable", op("(") + no + num(-1) + num(-1) + op(")"), "7"},
        {"setVariable", no + num(1) + num(-5) + op("=") + num(-5), "7"},
        {"editVariable", no + num(1) + num(-5), "7"},
        {"setVariable", no + num(-5), "false"},
        {"setVariable", num(5) + num(-3), "2"},
        {"setVariable", num(2) + op("×") + num(3) + num(-1), "5"},
        {"editVariable", num(1) + Formula{{"number", "."}} + num(5) + num(-10), "-1.5"},
        {"editVariable", op("-") + num(-1) + num(-1), "7"},
    };
    for (const Case& step : cases) {
        run({setVariable(1, num(7)), block(step.type, {score, step.formula}), addTo(2)});
        // The value passes through tostring because false cannot be joined to a text in Lua.
        EXPECT_EQ(lua("tostring(var_1) .. ' ' .. var_2"), std::string(step.value) + " 1") << &step - cases;
    }
}

TEST_F(Data, AShownVariableFollowsItsValue) {
    // Text that reads as a number can be added to, while other text stays as it is. An array shows
    // one element to a line. The element variable of foreach updates the shown text, but the
    // counter of a for loop leaves it at 0.
    const std::pair<Script, const char*> cases[] = {
        {{setVariable(1, text("10")), addTo(1, num(5))}, "15"},
        {{setVariable(1, text("abc")), addTo(1, num(5))}, "abc"},
        {{setVariable(1, fn("false"))}, "false"},
        {{append(num(1)), append(fn("true")), setVariable(1, globalArray(1))}, "1\ntrue"},
        {{append(num(4)), block("foreach", {list, score}), block("endForeach")}, "4"},
        {{block("for", {num(1), num(3), score}), block("endFor")}, "0"},
    };
    for (auto [blocks, shownText] : cases) {
        // The variable is shown before anything changes, so the expected text can only come from
        // later updates.
        blocks.insert(blocks.begin(), block("showVariable", {score, num(0), num(0)}));
        run(blocks);
        EXPECT_THAT(shownTexts(), ElementsAre(shownText));
    }
}

TEST_F(Data, ShowingAgainReplacesTheTextAndHidingRemovesIt) {
    play({block("start"), block("showVariable", {score, num(0), num(0)}),
          block("showVariable2", {score, num(100), num(50), num(200), text("#FF0000"), pick("alignText", "left")}),
          block("setAnchorVariable", {score, num(0), num(100)}), block("removeVariableCamera", {score}),
          block("touchScreen"), block("hideVariable", {score}), block("toFrontLayerVar", {score}), addTo(1)})
        .frames(1);
    // The second show block must have replaced the first text instead of adding one.
    ASSERT_EQ(shown<Text>().size(), 1u);
    const auto shownText = label("0");
    // The anchor of 0 and 100 puts the text's left and bottom edges on the given point.
    EXPECT_EQ((Point{shownText->boundsOnStage().left, shownText->boundsOnStage().bottom}), gamePoint(100, 50));
    // The block's size of 200 comes out as 60 in the style.
    EXPECT_EQ(shownText->style().size, 60);
    EXPECT_EQ(shownText->color(), Color::rgb(255, 0, 0));
    EXPECT_EQ(shownText->parent(), displayObject("scene.notCameraGroup").get());

    // The touch script hides the text and then tries to bring it to the front. With no text left
    // that does nothing, and the count after it still runs.
    tap(gamePoint(0, 0));
    EXPECT_THAT(shownTexts(), ElementsAre());
    EXPECT_EQ(variable(1), "1");
}

TEST_F(Data, ArrayEditsKeepToTheArraysBounds) {
    // Inserting works from 1 to one past the end, so 4 is the last place in a list of three.
    // Replacing at that same place appends. Other positions, and a column taken from something
    // that is no text, leave the list alone.
    const std::pair<BlockRecord, const char*> cases[] = {
        {block("pasteElementArray", {text("x"), list, num(1)}), "xabc"},
        {block("pasteElementArray", {text("x"), list, num(4)}), "abcx"},
        {block("pasteElementArray", {text("x"), list, num(5)}), "abc"},
        {block("pasteElementArray", {text("x"), list, num(0)}), "abc"},
        {block("replaceElementArray", {list, num(2), text("x")}), "axc"},
        {block("replaceElementArray", {list, num(4), text("x")}), "abcx"},
        {block("replaceElementArray", {list, num(5), text("x")}), "abc"},
        {block("deleteElementArray", {list, num(2)}), "ac"},
        {block("deleteElementArray", {list, num(9)}), "abc"},
        {block("deleteAllElementsArray", {list}), ""},
        {block("columnStorageToArray", {num(1), num(5), list}), "abc"},
    };
    for (const auto& [edit, elements] : cases) {
        run({append(text("a")), append(text("b")), append(text("c")), edit});
        EXPECT_EQ(lua("table.concat(list_1)"), elements) << edit.type;
    }
    // Takes the second column of each line. Lines end at CR LF as well as at LF, and a quote is an
    // ordinary character. A line without a second column gives an empty text, as does the empty
    // line after the last break.
    run({block("columnStorageToArray", {num(2), text("a,\"1\\13\\10c\n,2,3\n"), list})});
    EXPECT_EQ(lua("plugins.json.encode(list_1)"), R"(["\"1","","2",""])");
}

TEST_F(Data, SavedValuesKeepTheirTypeFromOneRunToTheNext) {
    // Text stays text even if it reads as a number, and a sum keeps all its digits. JSON has no
    // way to write 0 ÷ 0 or 1 ÷ 0, so both are saved as 0, and a byte that is not UTF-8 turns into
    // U+FFFD.
    const std::pair<Formula, const char*> cases[] = {
        {fn("false"), "false"},
        {text("12"), "\"12\""},
        {num(0.1) + op("+") + num(0.2), "0.30000000000000004"},
        {num(0) + op("÷") + num(0), "0"},
        {num(1) + op("÷") + num(0), "0"},
        {text("a\\255"), "\"a\uFFFD\""},
    };
    for (const auto& [value, json] : cases) {
        run({setVariable(1, value), block("saveVariable", {score})});
        EXPECT_TRUE(nlohmann::json::accept(get(project.folder + "/variables.txt")));
        // A new run first sets another value, so the expected one can only have come from the
        // file.
        run({setVariable(1, num(9)), block("readVariable", {score})});
        EXPECT_EQ(lua("plugins.json.encode(var_1)"), json);
    }
}

TEST_F(Data, SavingTouchesOnlyItsOwnEntryAndACloneSavesIntoItsObjectsFile) {
    const std::string file = hero.folder + "/arrays.txt";
    // Entry 2 has a null, an empty object and an extra element, none of which may be lost or
    // reshaped when entry 1 is written.
    put(file, R"([[2,"other",[null,{}],"extra"],[1,"own"]])");
    const Selector own = pick("localArray", 1);
    play({block("start"), block("clone", {pick("objects")}), block("startClone"),
          block("addElementArray", {num(7), own}), block("saveArray", {own}),
          block("saveArray", {pick("localArray", 5)})})
        .frames(5);
    // Only the clone's array arrives, as a third element of entry 1. Array 5 does not exist and
    // adds no entry.
    EXPECT_EQ(get(file), R"([[2,"other",[null,{}],"extra"],[1,"own",[7]]])");

    run({block("readArray", {own}), append(num(1)), block("readArray", {list})});
    // The object reads back the 7 that its clone saved. The other array was never saved, so
    // reading it empties it in spite of the element appended before, hence 7 and then 0.
    EXPECT_EQ(lua("hero.list_1[1] .. #list_1"), "70");
}

TEST_F(Data, AnArrayThatHoldsItselfIsNeitherSavedNorShown) {
    const std::string before = get(project.folder + "/arrays.txt");
    // Following such an array to its end would never finish. Saving leaves the file as it was, and
    // the script runs on to its count.
    run({append(globalArray(1)), block("saveArray", {list}), block("showVariable", {score, num(0), num(0)}),
         setVariable(1, globalArray(1)), addTo(2)});
    EXPECT_EQ(get(project.folder + "/arrays.txt"), before);
    EXPECT_EQ(variable(2), "1");
}

}  // namespace
}  // namespace brimlake

/*
 * Opens the formula editor on the second parameter of a block and works it by its visible keys,
 * lists and dialogs. Formulas are compared in two forms: the wording on show, where │ marks the
 * cursor, and the tokens that the commit callback receives when the editor is left. The callback
 * can be made to fail, which shows what happens to unsaved work. Names of variables, lists and
 * objects come from files that the tests prepare beforehand.
 */
#include <gmock/gmock.h>

#include "brimlake/ui/redactorFormulas.h"
#include "brimlake/ui/redactorFormulas/snippets.h"
#include "brimlake/uiModules/loadFormulas.h"
#include "platform/core/error.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/widgets/textInput.h"
#include "support/overEditorTest.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

class FormulaEditor : public OverEditorTest {
protected:
    void open(const Formula& formula) {
        const auto commit = [this](const BlockRecord& record) {
            // Thrown before anything is stored, so saved keeps its former value after a failed
            // commit.
            if (isDiskFull) throw Error("full");
            // The neighbouring parameter must come back untouched.
            EXPECT_EQ(record.formula(0), num(100));
            saved = record.formula(1);
        };
        scene_formula_editor({block("setPosition", {num(100), formula}), 1, commit});
    }

    void keys(std::initializer_list<const char*> labels) {
        for (const char* each : labels) tapLabel(each);
    }

    void enter(const std::string& wording) {
        // The last input is the one opened most recently. Its text is selected so that typing
        // replaces it.
        shown<TextInput>().back()->focus();
        shown<TextInput>().back()->selectAll();
        type(wording);
    }

    // The menu of the data list's row with this name.
    void rowMenu(const std::string& name, const std::string& item) {
        // The menu icons stand in one column, so any of them gives the x, and the label gives the
        // row.
        tap({icon("images/menu.png")->boundsOnStage().centre().x, Spot(label(name)).point.y});
        tapLabel(item);
    }

    std::optional<Formula> saved;
    bool isDiskFull = false;
};

TEST_F(FormulaEditor, KeysEditAtTheCursorAndBackSaves) {
    open(num(1));
    // The first step right does nothing at the end. Then 1+2.5 is typed, three steps left and a
    // deletion take out the plus, and × replaces it. Three more steps reach the start with one to
    // spare, where ⌫ has nothing to delete and the minus goes in.
    keys({"->", "+", "2", ".", "5", "<-", "<-", "<-", "⌫", "×", "<-", "<-", "<-", "⌫", "-"});
    EXPECT_TRUE(shows("-│1×2.5"));
    back();
    // Digits and the point are tokens of their own, so 2.5 is three tokens and not one number.
    EXPECT_EQ(saved, op("-") + num(1) + op("×") + num(2) + (Formula{{"number", "."}}) + num(5));
    EXPECT_EQ(app.scene, "scripts");
}

TEST_F(FormulaEditor, AHeldKeyRepeatsAfterAPauseUntilItIsReleased) {
    open(Formula(9, {"number", 7}));
    Finger finger = press(label("⌫"));
    // Nine sevens: the press deletes one, and 400 ms are not enough for a repeat. The next 150 ms
    // bring three more deletions, which leaves five.
    finger.hold(400);
    EXPECT_TRUE(shows("77777777│"));
    finger.hold(150).release();
    settle();
    EXPECT_TRUE(shows("77777│"));

    Finger held = press(label("⌫"));
    // Leaves while the key is still down. The press took one of the five sevens, so four are
    // saved, and the held key must do no harm to the closed editor.
    back();
    held.hold(500).release();
    EXPECT_EQ(saved, Formula(4, {"number", 7}));
}

TEST_F(FormulaEditor, ItStaysOpenWhileTheFormulaIsInvalidOrCannotBeSaved) {
    open(op("("));
    // A lone bracket is not a formula, so the editor reports it and stays open without calling
    // commit.
    back();
    EXPECT_THAT(messages, ElementsAre(testing::HasSubstr("mistake")));
    keys({"3", ")"});
    isDiskFull = true;
    back();
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre("full"));
    EXPECT_TRUE(shows("(3)│"));
    EXPECT_EQ(saved, std::nullopt);

    back();  // A disk that stays full must not shut the user in.
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre("full"));
    EXPECT_EQ(app.scene, "scripts");
}

TEST_F(FormulaEditor, TheValuePopupWordsEachKindOfResultAndHoldsBack) {
    const std::pair<Formula, std::string> cases[] = {
        {num(1) + op("=") + num(1), "true"},
        {num(0) + op("÷") + num(0), "Not a number"},
        {num(1) + op("÷") + num(8), "0.125"},
        {text("hi"), "hi"},
        {op("("), "Error"},
    };
    for (const auto& [formula, value] : cases) {
        open(formula);
        tapLabel("Result");
        // The popup takes this press and stays open, as the tap on its value in the next step
        // needs it. Had the editor received it, the valid formulas would have been saved.
        back();
        tapLabel(value);
        EXPECT_FALSE(shows(value));
    }
    EXPECT_EQ(saved, std::nullopt);
}

TEST_F(FormulaEditor, TheTextKeyInsertsATextAsTypedAndThenEditsIt) {
    open({});
    tapLabel("Abc");
    type(" a ");
    tapLabel("OK");
    EXPECT_TRUE(shows("' a '│"));
    // The cursor stands right after a text, so the key now edits that text and does not insert
    // another.
    tapLabel("Abc");
    EXPECT_TRUE(shows("Edit the text"));
    type("b\n");
    tapLabel("OK");
    back();
    // The new text has replaced the old one, and its line break is kept.
    EXPECT_EQ(saved, text("b\n"));
}

TEST_F(FormulaEditor, TheColourDialogCarriesItsColourFromTabToTab) {
    open(text("#0A76CD"));
    // Applying without a change must give back the same text, capitals included.
    keys({"color", "Apply"});
    EXPECT_TRUE(shows("'#0A76CD'│"));

    tapLabel("color");
    // The palette's cells carry no label, so the cell is found by its fill.
    for (const Ref<Rect>& cell : shown<Rect>()) {
        if (cell->fill() == Color::rgb(142, 196, 48)) tap(cell);
    }
    // The dialog must stay open, for the next line uses one of its tabs.
    back();
    tap(icon("images/rgb.png"));
    EXPECT_TRUE(shows("142") && shows("196") && shows("48"));
    enter("#ff0000");
    // That entry left the colour as it was. The next one is taken, as its red 10 and blue 30 in
    // the result show.
    EXPECT_TRUE(shows("142"));
    enter("#102030");
    // From the middle, 350 units to the right take the green slider to its end, 255 or FF.
    press({CENTER_X, Spot(label("Green")).point.y}).dragBy(350, 0).release();
    EXPECT_EQ(shown<TextInput>().back()->text(), "#10FF30");
    keys({"Apply", "color"});
    tap(icon("images/palette.png"));
    press({CENTER_X, CENTER_Y}).dragBy(30, 30).release();
    // Discards what was picked on the palette, so the colour applied before is the one that is
    // saved.
    tapLabel("Cancel");
    back();
    EXPECT_EQ(saved, text("#10FF30"));
}

TEST_F(FormulaEditor, SnippetsGoInAtTheCursor) {
    project.array(1, "shared");
    // The object's own lists are 3 and 2 in this order, and the project has one as well. The
    // snippet expected below uses number 2.
    put(cat.folder + "/arrays.txt", R"([[3,"new"],[2,"old"]])");
    project.firstScene.groupHeader("Folder");
    const Id dog = project.object("Dog").id;
    const Formula contains = call("containsArray", {localArray(2), num(1)});
    open(op("=") + num(1));
    // Two steps left put the cursor before "=1", so the snippet goes in front. Later two steps
    // right and ⌫ remove the 1, and the second snippet takes its place.
    keys({"<-", "<-", "Functions"});
    tapLabel(loadFormula(contains));
    keys({"->", "->", "⌫", "Properties"});
    tapLabel(loadFormula(fn("touchesObject2")));
    // This function needs an object, so a list of objects comes up. A group header is not an
    // object and must not be offered.
    EXPECT_FALSE(shows("Folder"));
    tapLabel("Dog");
    back();
    EXPECT_EQ(saved, contains + op("=") + (Formula{{"function", "touchesObject2", dog}}));
}

TEST_F(FormulaEditor, TheListsOfferEveryNameThatAGameUnderstands) {
    cat.array(1, "bag");
    // Begins with every name that the game can calculate and strikes out those that the lists
    // offer. What is left could not be found there by a user.
    FormulaTable missing = calculateGameFormulas();
    for (const char* key : {"+", "-", "×", "÷"}) missing.erase(key);
    using enum FormulaCategory;
    for (const FormulaCategory category : {functions, properties, device, logics}) {
        for (const SnippetGroup& group : snippetGroups(category)) {
            for (const Formula& snippet : group.snippets) {
                EXPECT_THAT(loadFormula(snippet), testing::Not(testing::HasSubstr("error")));
                for (const FormulaToken& token : snippet) {
                    if (token.kind == "function") missing.erase(*token.value.text());
                }
            }
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(FormulaEditor, TheDataListRenamesAndDeletesInTheRightFile) {
    put(project.folder + "/variables.txt", R"([[1,"score",12]])");
    project.array(1, "bag");
    cat.variable(1, "lives");
    // The variables and the list all have the number 1, so only the right file and kind keep them
    // apart.
    open(globalVariable(1) + localVariable(1));
    tapLabel("Data");

    rowMenu("score", "Rename");
    enter("bag");
    // Variables and lists share their names, and the clash shows while typing, before OK.
    EXPECT_TRUE(shows("This name is already taken"));
    // The line break becomes a space, since a name is shown on one line.
    enter("top\nscore");
    tapLabel("OK");
    rowMenu("lives", "Delete");
    tapLabel("Delete");
    EXPECT_THAT(shownTexts(),
                testing::UnorderedElementsAre("Data", "Project variables", "top score", "Project lists", "bag"));
    EXPECT_EQ(get(project.folder + "/variables.txt"), R"([[1,"top score",12]])");
    EXPECT_EQ(get(cat.folder + "/variables.txt"), "[]");

    back();
    // The formula refers to variables by number: the renamed one shows its new name, and the
    // deleted one stays in the formula as missing.
    EXPECT_TRUE(shows(R"("top score"  "missing variable"│)"));
}

}  // namespace
}  // namespace brimlake

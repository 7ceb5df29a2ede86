/*
 * Covers the cells of script blocks that are filled from a list, a dialog, a formula or another
 * screen. A test stores a script, opens the editor on it and taps a cell, then checks the stored
 * parameters and often the drawn text too. Things made on the way, such as scenes, functions,
 * variables and images, are read back from the folder they belong to. Several blocks start without
 * parameters, so the editor has to fill these in itself.
 */
#include "brimlake/modules/names.h"
#include "editorTest.h"
#include "platform/widgets/scrollView.h"
#include "words/blockCells.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

class Cells : public EditorTest {
protected:
    // The block has no parameters yet, as in a file written elsewhere.
    void openCellOf(const std::string& type, std::size_t cell = 0) {
        open({block(type)});
        tapCell(0, cell);
    }

    // The script behind is a scroll view as well; an open list is the last one shown.
    static Ref<ScrollView> list() { return shown<ScrollView>().back(); }

    static std::vector<std::string> offered() {
        std::vector<std::string> labels;
        for (const auto& child : list()->content()->children()) {
            if (const auto text = std::dynamic_pointer_cast<Text>(child)) labels.push_back(text->text());
        }
        return labels;
    }

    // In a newly opened dialog the typed name replaces the suggested one. After a refusal it is
    // added to what is there.
    void confirm(const std::string& name) {
        type(name);
        tapWord(Word::ok);
    }

    std::vector<std::string> useCounts() const {
        std::vector<std::string> counts;
        for (const FunctionEntry& entry : funsP::readFunctions(app.idScene)) {
            counts.push_back(entry.name + " " + std::to_string(entry.useCount));
        }
        return counts;
    }
};

TEST_F(Cells, EachListOffersItsOwnThingsAndStoresThePick) {
    // No list below may offer this header, though it stands among the objects.
    project.firstScene.groupHeader("Animals");
    const Id dog = project.object("Dog").id;
    const Id cave = project.scene("Cave").entry.id;
    project.background().image("sky");
    // The object's variable and the project's share the id 1, so just the kind in the selector
    // tells them apart.
    cat.image("fur").sound("purr", "").variable(1, "lives").array(1, "toys");
    project.variable(1, "score");
    const Id sky = funsP::readMedia(project.background().folder, MediaKind::image).back().id;

    const std::string create = app.words[Word::newItem];
    // Each row names a block type, the whole list its cell must offer, and the selector stored for
    // the last entry. The edited scene is missing from runScene, and Cat appears as "this object"
    // or not at all, except in collision.
    const struct {
        const char* type;
        std::vector<std::string> rows;
        Selector last;
    } cases[] = {
        {"goTo", {"the touch point", "a random place", "Dog"}, pick("goTo", dog)},
        {"clone", {"this object", "Dog"}, pick("objects", dog)},
        {"collision", {"any object", "Background", "Cat", "Dog"}, pick("objects", dog)},
        {"runScene", {create, "Cave"}, pick("scenes", cave)},
        {"changeBackground", {create, "sky"}, pick("backgrounds", sky)},
        {"playSound", {create, "purr"}, pick("sounds", 1)},
        {"setVariable", {create, "lives", "score"}, pick("globalVariable", 1)},
        {"saveArray", {create, "toys"}, pick("localArray", 1)},
        {"addBody", {"moving, with gravity", "fixed in place", "no physics"}, pick("typeBody", "noPhysic")},
    };
    for (const auto& [type, rows, last] : cases) {
        openCellOf(type);
        EXPECT_EQ(offered(), rows) << type;
        tap(label(rows.back()));
        EXPECT_EQ(stored().at(0).selector(0), last) << type;
        EXPECT_EQ(drawn(0)->cells[0].text->text(), rows.back());
    }
}

TEST_F(Cells, AListStaysOnTheScreenAndClosesOnlyByATap) {
    for (int id = 1; id <= 20; ++id) project.variable(id, "v" + std::to_string(id));
    // Eight blocks put the tapped cell, index 7, far down, where a list opening below it could run
    // off the screen.
    open(outlined("start show show show show show show hideVariable"));
    tapCell(7);
    EXPECT_LE(list()->boundsOnStage().bottom, contentHeight + 0.01);
    pressKey(keys::escape);
    EXPECT_TRUE(shows("v20"));

    tap({20, 400});
    EXPECT_FALSE(shows("v20"));
    // Closing the list by a tap beside it picks nothing.
    EXPECT_TRUE(stored().back().params.empty());
    pressKey(keys::escape);
    EXPECT_EQ(app.scene, "objects");
}

TEST_F(Cells, FunctionsArePickedCreatedAndRenamedWithTheirUseCounts) {
    funsP::writeFunctions(project.firstScene.folder, {{7, "jump", 0}, {3, "run", 2}});
    open({block("function", {pick("function", 3)}), block("broadcastFunction", {pick("function", 3)})});
    // The first pass moves one use from "run" to "jump". The second picks the same function again
    // and must not count it twice.
    for (int again = 0; again < 2; ++again) {
        tapCell(1);
        tap(label("jump"));
        EXPECT_THAT(useCounts(), ElementsAre("jump 1", "run 1"));
    }

    tapCell(1);
    tapWord(Word::newItem);
    confirm("sit\ndown");
    // One above the highest id in use, 7. The line break in the typed name becomes a space.
    EXPECT_EQ(stored()[1].selector(0), pick("function", 8));
    EXPECT_THAT(useCounts(), ElementsAre("sit down 1", "jump 1", "run 1"));

    tapCell(0);
    tap(label("sit down"));
    tapCell(0);
    tapWord(Word::renameFunctionRow);
    confirm("rest");
    // Both blocks refer to the function by its id, so one rename must redraw the two of them.
    EXPECT_EQ(drawn(0)->cells[0].text->text(), "rest");
    EXPECT_EQ(drawn(1)->cells[0].text->text(), "rest");
}

TEST_F(Cells, ANewVariableOrArrayGoesToTheChosenScope) {
    project.variable(5, "score");
    openCellOf("setVariable");
    tapWord(Word::newItem);
    confirm("score");
    EXPECT_TRUE(shows(app.words[Word::nameTaken]));
    tapWord(Word::forThisObject);
    // The dialog still holds "score", so this makes "score ". The object has no variables yet and
    // numbers its own from 1, whatever the project uses.
    confirm(" ");
    EXPECT_EQ(stored()[0].selector(0), pick("localVariable", 1));
    EXPECT_THAT(namesOf(funsP::readVariables(cat.folder, VariableKind::variable)), ElementsAre("score "));

    project.array(2, "list");
    openCellOf("saveArray");
    tapWord(Word::newItem);
    tapWord(Word::ok);
    // The suggested name is taken and gets a suffix. The id follows the existing 2, and the new
    // array is listed first.
    EXPECT_EQ(stored()[0].selector(0), pick("globalArray", 3));
    EXPECT_THAT(namesOf(funsP::readVariables(project.folder, VariableKind::array)), ElementsAre("list (1)", "list"));
}

TEST_F(Cells, ANewSceneMayNotTakeTheNameOfTheEditedOne) {
    // Gives the edited scene the name suggested for a new one. The cell's list leaves that scene
    // out, but its name still counts as taken.
    funsP::writeScenes(project.folder, {{"Scene", project.firstScene.entry.id}});
    openCellOf("runScene");
    tapWord(Word::newItem);
    tapWord(Word::ok);
    const SceneEntry made = funsP::readScenes(project.folder).back();
    EXPECT_EQ(made.name, "Scene (1)");
    EXPECT_EQ(stored()[0].selector(0), pick("scenes", made.id));
    EXPECT_TRUE(exists(funsP::sceneFolder(project.folder, made.id) + "/objects.txt"));
}

TEST_F(Cells, AnImportedBackgroundLandsInTheBackgroundObject) {
    const std::string background = project.background().image("my.sky").folder;
    openCellOf("changeBackground");
    tapWord(Word::newItem);
    EXPECT_TRUE(stored()[0].params.empty()) << "the picker was cancelled";

    // With no file to pick, the first attempt counted as cancelled. Now just the last extension is
    // cut off, which leaves "my.sky", a name already used in the background object.
    testHost.filesToPick = {putOutside("my.sky.png", plainPng(4, 4, Color::white()))};
    tapCell(0);
    tapWord(Word::newItem);
    const MediaEntry added = funsP::readMedia(background, MediaKind::image).back();
    EXPECT_EQ(added.name, "my.sky (1)");
    EXPECT_TRUE(exists(funsP::mediaFile(background, MediaKind::image, added.id)));
    EXPECT_EQ(stored()[0].selector(0), pick("backgrounds", added.id));
    EXPECT_TRUE(shows("my.sky (1)"));
}

TEST_F(Cells, AFormulaIsEditedAndShownEvenWhereTheStoredBlockLackedIt) {
    openCellOf("setPosition", 1);
    tapWord(Word::editAsFormula);
    tap(label("7"));
    pressKey(keys::escape);
    // The first parameter was never edited. It is filled with an empty formula so that the 7 keeps
    // its second place.
    EXPECT_EQ(stored()[0], block("setPosition", {Formula{}, num(7)}));
    EXPECT_EQ(drawn(0)->cells[1].text->text(), "7");

    tapCell(0);
    tapWord(Word::placeVisually);
    EXPECT_EQ(app.scene, "visual_position");
}

TEST_F(Cells, TheHitboxEditorNeedsAnImage) {
    openCellOf("setShapeHitbox");
    // Escape must not dismiss the message; it takes the OK button.
    pressKey(keys::escape);
    EXPECT_TRUE(shows(app.words[Word::hitboxNeedsImage]));
    tapWord(Word::ok);

    // Added while the editor is open, so the next tap has to look for images anew.
    cat.image("fur");
    tapCell(0);
    EXPECT_EQ(app.scene, "redactorHitbox");
}

}  // namespace
}  // namespace brimlake

/*
 * Works the list of a project's scenes through drags, row menus, ticked rows and the top menu, and
 * compares the rows with the stored scene list. Most checks go through one helper that reads both,
 * so a screen that runs ahead of its file fails too. Further tests follow the ways out of the
 * list, into a scene or a game.
 */
#include "brimlake/modules/names.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/listScreen/listRow.h"
#include "support/listTest.h"
#include "support/projectBuilder.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

using namespace testing;

class SceneList : public ListTest {
protected:
    // After the project's own first scene, "Scene".
    void open(const std::vector<std::string>& names) {
        // Folders are numbered in order of creation: "Scene" is scene_1, and the first given name
        // becomes scene_2.
        const ProjectBuilder project;
        for (const std::string& name : names) project.scene(name);
        scene_scenes(project.folder, "Game");
    }

    // Also checks that the screen agrees with the file.
    static std::vector<std::string> stored() {
        const auto names = namesOf(funsP::readScenes("project_1"));
        EXPECT_EQ(rows(), names);
        return names;
    }
};

TEST_F(SceneList, DraggingWritesEveryChangeOfPlaceAtOnce) {
    open({"B", "C", "D"});
    Finger finger = longPress(label("Scene"));
    // Less than half a row, so no place changes yet. The next move goes past the end, and the new
    // order must be in the file while the finger is still down.
    finger.dragBy(0, listRowHeight() * 0.45);
    EXPECT_EQ(funsP::readScenes("project_1")[0].name, "Scene");
    finger.dragBy(0, listRowHeight() * 4, 1);
    EXPECT_THAT(namesOf(funsP::readScenes("project_1")), ElementsAre("B", "C", "D", "Scene"));
    finger.release();
    settle();
    // The second argument counts rows: D goes up one, and C is dropped where it was.
    dragRow("D", -1);
    dragRow("C", 0);
    EXPECT_THAT(stored(), ElementsAre("B", "D", "C", "Scene"));

    chooseFromRowMenu("D", Word::copy);
    tap(label("C"));
    // C was created third and keeps its folder, wherever its row has moved.
    EXPECT_EQ(app.idScene, "project_1/scene_3");
    EXPECT_EQ(funsP::readScenes("project_1").back().name, "D (1)");
}

TEST_F(SceneList, AFailedWriteEndsTheDragAndMovesNothing) {
    open({"B", "C"});
    failWritesTo("scenes.txt");
    dragRow("Scene", 2);
    // The drag spans two rows, yet a single failure is expected: the first failed write must end
    // it.
    EXPECT_THAT(std::exchange(failures, {}), SizeIs(1));
    EXPECT_THAT(stored(), ElementsAre("Scene", "B", "C"));
}

TEST_F(SceneList, AddsCopiesAndRenames) {
    useAndroid();
    open({"B"});
    tap(label("+"));
    choose(Word::ok);
    // "Scene (1)" is the scene just added, so the copy of "Scene" has to become "Scene (2)", while
    // the copy of "Scene (1)" gets a suffix of its own.
    applyToTicked(Word::copy, {"Scene", "Scene (1)"});
    chooseFromRowMenu("B", Word::rename);
    choose(Word::ok);
    EXPECT_TRUE(shows(app.words[Word::nameTaken]));
    // The refused dialog is still open here. The line break of two characters turns into one
    // space.
    enterName("Boss\r\nfight");
    EXPECT_THAT(stored(), ElementsAre("Scene", "Boss fight", "Scene (1)", "Scene (2)", "Scene (1) (1)"));
    EXPECT_TRUE(exists("project_1/scene_5/objects.txt"));
    EXPECT_THAT(testHost.toasts, ElementsAre("2 scenes copied"));
}

TEST_F(SceneList, DeletingDownToOneSceneOpensIt) {
    useAndroid();
    open({"B", "C"});
    chooseFromRowMenu("Scene", Word::remove);
    EXPECT_THAT(stored(), ElementsAre("B", "C"));
    chooseFromRowMenu("B", Word::remove);
    EXPECT_TRUE(shows("Game: C"));
    EXPECT_FALSE(exists("project_1/scene_2"));
    EXPECT_THAT(testHost.toasts, ElementsAre("1 scene deleted"));
}

TEST_F(SceneList, DeletingEverySceneMakesTheDefaultOne) {
    open({"B"});
    applyToTicked(Word::remove, {"Scene", "B"});
    EXPECT_EQ(app.idScene, "project_1/scene_1");
    EXPECT_THAT(rows(), ElementsAre("Background"));

    put("project_1/scene_1/icon.png", "old");
    // The screen is built by a direct call below, so the old one has to be cleared by hand.
    stage()->removeChildren();
    scene_scenes("project_1", "Game");
    chooseFromRowMenu("Scene", Word::remove);
    EXPECT_THAT(rows(), ElementsAre("Background"));
    // The default scene takes the folder scene_1 again and must not inherit files from the deleted
    // one.
    EXPECT_FALSE(exists("project_1/scene_1/icon.png"));
}

TEST_F(SceneList, OnlyTheBackIconEndsAModeAndItChangesNothing) {
    open({"B"});
    for (const WordId mode : {Word::copy, Word::remove, Word::rename}) {
        chooseFromTopMenu(mode);
        // Ticking all rows first makes the check meaningful: a mode that applied itself on leaving
        // would copy or delete them.
        if (mode != Word::rename) chooseFromTopMenu(Word::selectAll);
        pressKey(keys::escape);
        tap(label("+"));
        tap(icon("images/play.png"));
        EXPECT_TRUE(shows(app.words[mode]));
        tap(icon("images/back.png"));
        EXPECT_TRUE(shows("Game"));
        EXPECT_THAT(stored(), ElementsAre("Scene", "B"));
    }
}

TEST_F(SceneList, TheMenuOffersToDeselectOnceEveryRowIsTicked) {
    open({"B"});
    chooseFromTopMenu(Word::remove);
    tick("Scene");
    tick("B");
    chooseFromTopMenu(Word::deselectAll);
    // Confirming with no row ticked must delete nothing.
    tap(icon("images/check.png"));
    EXPECT_THAT(stored(), ElementsAre("Scene", "B"));
}

TEST_F(SceneList, ComesBackAfterAGame) {
    open({"B"});
    tap(icon("images/play.png"));
    EXPECT_EQ(app.scene, "game");
    pressKey(keys::back);
    settle();
    EXPECT_EQ(app.scene, "scenes");
    EXPECT_TRUE(thumbnail("Scene"));
    EXPECT_FALSE(thumbnail("B"));
}

}  // namespace
}  // namespace brimlake

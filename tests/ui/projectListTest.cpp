/*
 * Works the project list through its rows, its menus and the import picker, then compares the rows
 * on screen with the stored projects. The two orders differ: storage has its own, while the list
 * sorts by last opening or by creation, newest first. Projects are numbered as they are made, so
 * the first one of a test is project_1. Some tests hold background work or send input without
 * letting a frame pass, to catch the moments between two states.
 */
#include "brimlake/modules/names.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/screen.h"
#include "platform/widgets/textInput.h"
#include "support/listTest.h"
#include "support/projectBuilder.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

using namespace testing;

class ProjectList : public ListTest {
protected:
    // The last one made is shown first.
    void open(const std::vector<std::string>& names) {
        // The builder is dropped at once. What counts is the project it leaves in storage.
        for (const std::string& name : names) ProjectBuilder{name};
        scene_projects();
        settle();
    }

    static std::vector<std::string> stored() { return namesOf(funsP::readSettings().projects); }

    std::string archiveOf(const std::string& project, const std::string& name) {
        testHost.placesToSave = {testHost.outside("game.brim")};
        funsP::exportProject(project, name, [] {});
        settle();
        return testHost.outside("game.brim");
    }
};

TEST_F(ProjectList, OpeningReordersOnlyTheLastOpenedOrder) {
    open({"A", "B", "C"});
    tap(label("A"));
    EXPECT_EQ(app.scene, "objects");
    EXPECT_EQ(funsP::readLastProject(), (LastProject{"project_1", "A"}));
    pressKey(keys::escape);
    settle();
    // Opening A moves it ahead of C and B, which keep their order. By creation the list is C, B, A
    // again, and switching back shows that the opening was remembered.
    EXPECT_THAT(rows(), ElementsAre("A", "C", "B"));
    chooseFromTopMenu(Word::sortByCreation);
    EXPECT_THAT(rows(), ElementsAre("C", "B", "A"));
    chooseFromTopMenu(Word::sortByOpening);
    EXPECT_THAT(rows(), ElementsAre("A", "C", "B"));
}

TEST_F(ProjectList, ATouchThatDriftsOrStartsAtTheEdgeOpensNothing) {
    open({"A"});
    tap({contentWidth - 10, Spot(label("A")).point.y});
    // A drift of 21 is a drag, one of 20 below is still a tap, even when the finger rests before
    // it lifts.
    press(label("A")).dragBy(21, 0, 1).release();
    EXPECT_EQ(app.scene, "projects");
    press(label("A")).dragBy(20, 0, 1).hold(500).release();
    EXPECT_EQ(app.scene, "objects");
}

TEST_F(ProjectList, CreatesAProjectWithTheChosenOrientation) {
    // The new project's suggested name is already taken here, so it gets a number.
    open({app.words[Word::sampleProject]});
    tap(label("+"));
    EXPECT_EQ(shown<TextInput>().at(0)->text(), app.words[Word::sampleProject] + " (1)");
    // A name of spaces counts as empty: the dialog stays open with a message and can be filled in
    // again.
    enterName("  ");
    EXPECT_TRUE(shows(app.words[Word::nameEmpty]));
    // The line break becomes a space and the one at the end is cut off, which gives "Space race".
    type("Space\nrace ");
    tap(icon("images/circle_checkbox_1.png"));
    choose(Word::ok);
    EXPECT_TRUE(shows("Space race: Scene"));
    EXPECT_TRUE(funsP::readOptions("project_2").isHorizontal);
    EXPECT_EQ(funsP::readLastProject(), (LastProject{"project_2", "Space race"}));
}

TEST_F(ProjectList, CopiesAreShownFirst) {
    open({"C", "B", "A"});
    applyToTicked(Word::copy, {"A", "C"});
    chooseFromRowMenu("A", Word::copy);
    EXPECT_THAT(rows(), ElementsAre("A (2)", "C (1)", "A (1)", "A", "B", "C"));
    // Storage does not follow the screen: A (2) is shown first but stored last.
    EXPECT_THAT(stored(), ElementsAre("C (1)", "A (1)", "C", "B", "A", "A (2)"));
}

TEST_F(ProjectList, RenamesAndDeletesTheProjectThatTheRowShows) {
    open({"A", "B", "C"});
    // The rows read C, B, A and storage A, B, C. Using a row's number as a place in storage would
    // rename A instead of C.
    chooseFromTopMenu(Word::rename);
    tap(label("C"));
    enterName("Z");
    chooseFromRowMenu("A", Word::remove);
    EXPECT_THAT(stored(), ElementsAre("B", "Z"));
    EXPECT_FALSE(exists("project_1"));

    applyToTicked(Word::remove, {"B", "Z"});
    // A list that has lost its last project is given the sample project, so it is never left
    // empty.
    EXPECT_THAT(rows(), ElementsAre(app.words[Word::sampleProject]));
}

TEST_F(ProjectList, ADoubleClickOnARowsMenuIconChoosesNothing) {
    open({"A", "B", "C", "D", "E"});
    // So low on the screen, the menu moves up and puts "Delete" over the icon.
    const Spot menuIcon{contentWidth / 1.11, Spot(label("A")).point.y};
    doubleClick(menuIcon);
    EXPECT_THAT(stored(), SizeIs(5));
    // The menu is still open, and this single tap on the same point deletes A. So "Delete" really
    // lay under the second click, which was ignored.
    tap(menuIcon);
    EXPECT_THAT(stored(), ElementsAre("B", "C", "D", "E"));
}

TEST_F(ProjectList, ADoubleClickOnTheTopMenuIconChoosesNothing) {
    open({"A"});
    // The menu opens over its icon, with "Import" there.
    doubleClick(topMenu());
    EXPECT_TRUE(shows(app.words[Word::importProject]));
}

TEST_F(ProjectList, ADoubleClickOnRenameLeavesItsDialogOpen) {
    // Each row's menu lies elsewhere, and so does what the second click meets in the dialog.
    const std::vector<std::string> names{"A", "B", "C", "D", "E"};
    open(names);
    for (const std::string& name : names) {
        tap(inRow(name, "images/menu.png"));
        doubleClick(label(app.words[Word::rename]));
        // One field is left if the second click neither confirmed nor cancelled the dialog.
        EXPECT_THAT(shown<TextInput>(), SizeIs(1)) << name;
        enterName(name + "!");
    }
    EXPECT_THAT(stored(), ElementsAre("A!", "B!", "C!", "D!", "E!"));
}

TEST_F(ProjectList, ScrolledToTheEndTheLastRowsMenuIsClearOfThePlusButton) {
    for (const int count : {6, 7, 12}) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(std::to_string(count) + "-" + std::to_string(i));
        open(names);
        input().wheel({CENTER_X, CENTER_Y}, -1e6);
        settle();
        // The oldest project is the last row.
        tap(Spot(inRow(names.front(), "images/menu.png")));
        EXPECT_TRUE(shows(app.words[Word::copy])) << count;
        EXPECT_THAT(shown<TextInput>(), IsEmpty()) << count;
        pressKey(keys::escape);
        settle();
    }
}

TEST_F(ProjectList, SelectAllTakesInRowsThatWereStillToBeBuilt) {
    for (int number = 0; number < 70; ++number) ProjectBuilder{std::to_string(number)};
    scene_projects();
    // Rows are built over several frames, so after two of them some of the 70 must still be
    // lacking.
    frames(2);
    EXPECT_THAT(rows(), SizeIs(Lt(70)));
    chooseFromTopMenu(Word::remove);
    // Entering the mode builds the remaining rows at once. Otherwise selecting all would miss them
    // and they would survive the deletion.
    EXPECT_THAT(rows(), SizeIs(70));
    chooseFromTopMenu(Word::selectAll);
    tap(icon("images/check.png"));
    EXPECT_THAT(stored(), ElementsAre(app.words[Word::sampleProject]));
}

TEST_F(ProjectList, AnImportShowsItsProjectUnlessTheUserHasMovedOn) {
    open({"A"});
    const std::string archive = archiveOf("project_1", "A");
    // One file for the import below and one for the import that is overtaken by the back key.
    testHost.filesToPick = {archive, archive};
    chooseFromTopMenu(Word::importProject);
    EXPECT_THAT(rows(), ElementsAre("A (1)", "A"));

    tap({contentWidth - 55, 55});
    const Point item = Spot(label(app.words[Word::importProject])).point;
    // No frame passes, so the picker is still open when the key comes.
    engine().dispatch([&] {
        for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) input().touch(phase, 99, item);
        funBack(BackSource::systemBack);
    });
    settle();
    EXPECT_EQ(app.scene, "menu");
    // The second import is still completed and stored as A (2), but it does not pull the user back
    // from the menu.
    EXPECT_THAT(stored(), ElementsAre("A", "A (1)", "A (2)"));
}

TEST_F(ProjectList, WhileAnArchiveIsUnpackedTheListTakesNoInput) {
    open({"A"});
    testHost.filesToPick = {archiveOf("project_1", "A")};
    // Holds the unpacking back, so the notice stays up while the test tries to tap a row and to go
    // back.
    testHost.holdsBackgroundWork = true;
    chooseFromTopMenu(Word::importProject);
    EXPECT_TRUE(shows(app.words[Word::unpackingProject]));
    tap(label("A"));
    pressKey(keys::back);
    EXPECT_EQ(app.scene, "projects");

    testHost.finishBackgroundWork();
    settle();
    EXPECT_FALSE(shows(app.words[Word::unpackingProject]));
    EXPECT_THAT(rows(), ElementsAre("A (1)", "A"));
    // The same key that was ignored during the unpacking works again once the notice has gone.
    pressKey(keys::back);
    EXPECT_EQ(app.scene, "menu");
}

TEST_F(ProjectList, AnImportThatEndsDuringAGameIsListedAfterIt) {
    open({"A"});
    testHost.filesToPick = {archiveOf("project_1", "A")};
    funsP::importProject([](const ProjectEntry&) {});
    // Stands for a running game. The import settles once with the flag set and once without it,
    // and its project must not get lost in between.
    app.scenes[app.scene].iscg = true;
    settle();
    app.scenes[app.scene].iscg = false;
    settle();
    EXPECT_THAT(stored(), ElementsAre("A", "A (1)"));
}

TEST_F(ProjectList, ADamagedProjectIsReportedAndTheListStillWorks) {
    open({"A", "B"});
    put("project_1/scenes.txt", "[[");
    tap(label("A"));
    // Takes the recorded failure out of the list as it checks it, so that B is opened with none
    // pending.
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("scenes.txt")));
    tap(label("B"));
    EXPECT_TRUE(shows("B: Scene"));
}

TEST_F(ProjectList, TheTopMenuShowsEveryEntryWholeInBothLanguages) {
    ProjectBuilder{"A"};
    const Point menuIcon{contentWidth - 55, 55};
    for (const Language language : {Language::russian, Language::english}) {
        useLanguage(language);
        scene_projects();
        // The menu offers the order that is not in use. Choosing one and opening the menu again
        // shows the other, so both texts are measured in both languages.
        for (const WordId order : {Word::sortByCreation, Word::sortByOpening}) {
            tap(menuIcon);
            for (const auto& text : shown<Text>()) EXPECT_FALSE(text->isCut()) << text->text();
            choose(order);
        }
    }
}

TEST_F(ProjectList, TheMenuLeadsToTheAgreementAndSwitchesTheLanguage) {
    open({"A"});
    chooseFromTopMenu(Word::userAgreement);
    EXPECT_TRUE(shows(app.words[Word::userAgreementText]));
    pressKey(keys::escape);
    chooseFromTopMenu(Word::otherLanguage);
    EXPECT_EQ(get("selectLanguage.txt"), "Русский");
    // The language is stored first and the app then ends normally, so the new one is there for the
    // next start.
    EXPECT_EQ(testHost.exitStatus, 0);
}

}  // namespace
}  // namespace brimlake

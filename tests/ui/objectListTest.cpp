/*
 * Opens a project's object list and edits it through its rows, menus and dialogs. Groups are plain
 * header entries in the same stored list as the objects, and a closed header hides the entries
 * that follow it up to the next header. That is why tests compare rows(), what is on screen, with
 * stored(), what is on disk. Objects are added through project before open(), since the list is
 * drawn from storage.
 */
#include "brimlake/modules/names.h"
#include "brimlake/ui/openProject.h"
#include "brimlake/uiModules/listScreen/listRow.h"
#include "brimlake/uiModules/missingPicture.h"
#include "platform/widgets/textInput.h"
#include "support/listTest.h"
#include "support/projectBuilder.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

using namespace testing;

class ObjectList : public ListTest {
protected:
    void open() { openProject(project.folder, "Game"); }

    // Background, a, Shut [b, c], Open [d].
    void openWithGroups() {
        // Order matters here: an object belongs to the header written last before it, so a stays
        // outside both groups.
        project.object("a");
        project.firstScene.groupHeader("Shut", GroupState::closed);
        project.object("b");
        project.object("c");
        project.firstScene.groupHeader("Open");
        project.object("d");
        open();
    }

    std::vector<ObjectEntry> entries() const { return funsP::readObjects(project.firstScene.folder); }
    std::vector<std::string> stored() const { return namesOf(entries()); }

    ProjectBuilder project;
};

TEST_F(ObjectList, AddsAnObjectFromAPickedPicture) {
    open();
    const std::string picture = putOutside("my.cat.png", plainPng(40, 20, Color::hex(0xFF0000)));
    // A cancelled dialog uses up its picked file too, so three answers need three files.
    testHost.filesToPick = {picture, picture, picture};
    for (const WordId answer : {Word::cancel, Word::ok, Word::ok}) {
        tap(label("+"));
        choose(answer);
        // The hint for an empty list stays after the cancel and goes with the first object added.
        EXPECT_EQ(shows(app.words[Word::noObjectsHint]), answer == Word::cancel);
    }
    EXPECT_THAT(stored(), ElementsAre("Background", "my.cat", "my.cat (1)"));
    EXPECT_EQ(stage()->sampleColor(Spot(thumbnail("my.cat (1)")).point), Color::hex(0xFF0000));

    // The queued files are used up, so this press picks nothing, and the list must go on working.
    tap(label("+"));
    applyToTicked(Word::remove, {"my.cat", "my.cat (1)"});
    EXPECT_TRUE(shows(app.words[Word::noObjectsHint]));
    EXPECT_FALSE(exists(project.firstScene.folder + "/object_2"));
    pressKey(keys::escape);
    EXPECT_EQ(app.scene, "projects");
}

TEST_F(ObjectList, TheTitleCutsALongProjectNameAndShowsTheScenesWhole) {
    std::string longName;
    for (int word = 0; word < 6; ++word) longName += "Долгоживущий ";
    const std::string scene = ": " + project.firstScene.entry.name;
    const std::pair<std::string, std::string> cases[] = {{"Game", "Game" + scene}, {longName, "Долгоживущий"}};
    for (const auto& [name, start] : cases) {
        openProject(project.folder, name);
        auto titles = shown<Text>();
        // Keeps only texts that end in the scene's name and lie in the strip at the top. The last
        // of them is the title drawn most recently.
        std::erase_if(titles, [&](const auto& text) {
            return !text->text().ends_with(scene) || Spot(text).point.y > contentWidth / 6.5;
        });
        ASSERT_THAT(titles, Not(IsEmpty())) << name;
        EXPECT_THAT(titles.back()->text(), StartsWith(start));
        // The long name is shortened before the text is set. If the text itself were cut at its
        // end, the scene's name would be lost.
        EXPECT_FALSE(titles.back()->isCut()) << titles.back()->text();
    }
}

TEST_F(ObjectList, TheBackgroundAloneCannotBeSelectedOrPassed) {
    useAndroid();
    open();
    chooseFromTopMenu(Word::remove);
    EXPECT_THAT(testHost.toasts, ElementsAre(app.words[Word::nothingToSelect]));
    EXPECT_FALSE(inRow("Background", "images/menu.png"));

    testHost.filesToPick = {putOutside("a.png", plainPng(4, 4, Color::white()))};
    tap(label("+"));
    choose(Word::ok);
    // Two rows up would put a above the background, but it has to stop just below, since the
    // background stays first.
    dragRow("a", -2);
    EXPECT_THAT(stored(), ElementsAre("Background", "a"));
    tap(label("Background"));
    EXPECT_EQ(app.idObject, project.background().folder);
}

TEST_F(ObjectList, AGroupOpensAndClosesAndIsRemembered) {
    openWithGroups();
    EXPECT_THAT(rows(), ElementsAre("Background", "a", "Shut", "Open", "d"));
    tap(label("Open"));
    tap(label("Shut"));
    EXPECT_THAT(rows(), ElementsAre("Background", "a", "Shut", "b", "c", "Open"));
    // Stored positions count hidden entries too: Background 0, a 1, Shut 2, b 3, c 4, Open 5, d 6.
    EXPECT_EQ(entries()[2].group, GroupState::open);
    EXPECT_EQ(entries()[5].group, GroupState::closed);

    chooseFromRowMenu("a", Word::copy);
    chooseFromTopMenu(Word::newGroup);
    // The dialog outlives this escape: the OK chosen next still creates the group with its
    // suggested name.
    pressKey(keys::escape);
    choose(Word::ok);
    EXPECT_THAT(rows(), ElementsAre("Background", "a", "Shut", "b", "c", "Open", "a (1)", "Group"));
    EXPECT_EQ(entries().back().group, GroupState::open);
}

TEST_F(ObjectList, ARowDroppedUnderAClosedHeaderJoinsItsGroup) {
    openWithGroups();
    // Part of a row is enough to pass the closed header. Then a goes behind the hidden b and c, as
    // the last of the group, and so disappears from the rows.
    dragRow("a", 0.7);
    EXPECT_THAT(stored(), ElementsAre("Background", "Shut", "b", "c", "a", "Open", "d"));
    EXPECT_THAT(rows(), ElementsAre("Background", "Shut", "Open", "d"));
    // From the last place, 1.2 rows up passes Open and reaches into Shut. Coming from below, that
    // puts d above the header, not inside the closed group.
    dragRow("d", -1.2);
    EXPECT_THAT(stored(), ElementsAre("Background", "d", "Shut", "b", "c", "a", "Open"));
    EXPECT_THAT(rows(), ElementsAre("Background", "d", "Shut", "Open"));
}

TEST_F(ObjectList, SelectAllSparesHiddenRowsAndDeletingAHeaderShowsThem) {
    openWithGroups();
    chooseFromTopMenu(Word::remove);
    // Only a and d are ticked. The objects b and c are hidden under Shut and must survive the
    // deletion.
    chooseFromTopMenu(Word::selectAll);
    tap(icon("images/check.png"));
    // Without their header, b and c belong to no closed group, so they show again and their
    // folders stay.
    chooseFromRowMenu("Shut", Word::remove);
    EXPECT_THAT(stored(), ElementsAre("Background", "b", "c", "Open"));
    EXPECT_EQ(rows(), stored());
    EXPECT_TRUE(exists(project.firstScene.folder + "/object_3"));
}

TEST_F(ObjectList, RenameModeRenamesOneObjectAndIgnoresHeaders) {
    openWithGroups();
    chooseFromTopMenu(Word::rename);
    tap(label("Shut"));
    // The background cannot be renamed, so this mode leaves it out. Tapping a header changes
    // nothing and keeps the mode on.
    EXPECT_THAT(rows(), ElementsAre("a", "Shut", "Open", "d"));
    tap(label("d"));
    enterName("e");
    // One rename ends the mode, which brings the background back.
    EXPECT_THAT(rows(), ElementsAre("Background", "a", "Shut", "Open", "e"));
    EXPECT_EQ(stored().back(), "e");
}

// A quick second click on a dialog that is closing, or a bouncing mouse button, lands where the dialog still shows.
TEST_F(ObjectList, AClickOnAClosingDialogNeverOpensTheRowUnderIt) {
    const std::string longName = "Облако над высокими горами и быстрой рекой";
    // The second case builds on the first: its expected list already holds the new name of b.
    const std::pair<std::function<Spot()>, std::vector<std::string>> cases[] = {
        {[&] {
             chooseFromRowMenu("b", Word::rename);
             type(longName);
             return Spot(label(app.words[Word::ok]));
         },
         {"Background", "a", longName, "c"}},
        {[&] {
             tap(inRow("a", "images/menu.png"));
             return Spot(label(app.words[Word::copy]));
         },
         {"Background", "a", longName, "c", "a (1)"}},
    };
    project.object("a");
    project.object("b");
    project.object("c");
    open();
    for (const auto& [openDialog, names] : cases) {
        // The place is taken once, while the button is there, because the second press must land
        // on the same point after the dialog has begun to close.
        const Spot button = openDialog();
        press(button).release();
        // No settling comes between the clicks, so this one falls into the closing. If it counted,
        // a row could open or a second copy of a appear.
        press(button).release();
        settle();
        EXPECT_EQ(app.scene, "objects");
        EXPECT_EQ(stored(), names);
    }
}

TEST_F(ObjectList, ADoubleClickOnAnEntryThatAsksForANameLeavesTheDialogOpen) {
    const std::pair<std::function<void()>, WordId> cases[] = {
        {[&] { tap(inRow("a", "images/menu.png")); }, Word::rename},
        {[&] { openTopMenu(); }, Word::newGroup},
        {[&] { openTopMenu(); }, Word::newScene},
    };
    project.object("a");
    open();
    for (const auto& [openMenu, entry] : cases) {
        openMenu();
        doubleClick(label(app.words[entry]));
        // Exactly one field means the second click neither closed the new dialog nor opened
        // another.
        EXPECT_THAT(shown<TextInput>(), SizeIs(1)) << app.words[entry];
        // Cancelling leaves the names as they were, so the next case finds row a again.
        choose(Word::cancel);
    }
}

TEST_F(ObjectList, ScrolledToTheEndTheLastRowsMenuIsClearOfTheRoundButtons) {
    for (int i = 0; i < 9; ++i) project.object("o" + std::to_string(i));
    open();
    input().wheel({CENTER_X, CENTER_Y}, -1e6);
    settle();
    tap(Spot(inRow("o8", "images/menu.png")));
    EXPECT_TRUE(shows(app.words[Word::copy]));
}

TEST_F(ObjectList, ACopyThatFailsHalfWayShowsWhatWasCopied) {
    project.object("a");
    project.object("b");
    open();
    // The object a has folder object_2, b has object_3 and the copy of a gets object_4, so only
    // the copy of b fails.
    failWritesTo("object_5");
    applyToTicked(Word::copy, {"a", "b"});
    EXPECT_THAT(std::exchange(failures, {}), SizeIs(1));
    // The finished copy is kept rather than rolled back, and the rows have to show it although the
    // action failed.
    EXPECT_THAT(stored(), ElementsAre("Background", "a", "b", "a (1)"));
    EXPECT_EQ(rows(), stored());
}

TEST_F(ObjectList, PicturesAreReadAsTheyComeIntoViewAndBrokenOnesAreMarked) {
    project.object("broken").image("x", "no picture");
    // Broken in another way: here the list of images cannot be parsed, while the object above has
    // a readable list and an unreadable picture.
    put(project.object("damaged").folder + "/images.txt", "{");
    for (int number = 1; number <= 20; ++number) project.object(std::to_string(number)).image("x");
    open();
    EXPECT_EQ(thumbnail("broken")->picture(), missingPicture());
    EXPECT_EQ(thumbnail("damaged")->picture(), missingPicture());
    // Icons are loaded from a file and have a path. Thumbnails have none, which is how they are
    // counted.
    const auto isThumbnail = [](const Ref<Image>& image) { return image->file().path.empty(); };
    // With 22 added objects, fewer than ten thumbnails show that rows out of view have not read
    // their pictures yet.
    EXPECT_LT(std::ranges::count_if(shown<Image>(), isThumbnail), 10);
    EXPECT_TRUE(thumbnail("20"));
}

TEST_F(ObjectList, ANewSceneLeadsToTheSceneListAndSoDoesBackFromThenOn) {
    open();
    chooseFromTopMenu(Word::newScene);
    choose(Word::ok);
    EXPECT_THAT(rows(), ElementsAre("Scene", "Scene (1)"));
    tap(label("Scene (1)"));
    // With a single scene, escape from the objects leads to the projects. Now that there are two,
    // it must stop at the scene list.
    pressKey(keys::escape);
    EXPECT_EQ(app.scene, "scenes");
}

}  // namespace
}  // namespace brimlake

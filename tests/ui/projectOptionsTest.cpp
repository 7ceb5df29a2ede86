/*
 * Opens the options of one project and works them by typing, tapping and dragging, then compares
 * what the screen shows with what can be read back from storage. The name is checked against the
 * list in the settings, the other values against the project's own options. Background work can be
 * held back, so that the states halfway through an export can be examined as well.
 */
#include "brimlake/modules/names.h"
#include "brimlake/ui/screens.h"
#include "platform/storage/disk.h"
#include "platform/widgets/textInput.h"
#include "support/listTest.h"
#include "support/projectBuilder.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

using namespace testing;

class ProjectOptionsScreen : public ListTest {
protected:
    // The values are indexes into the text boxes on the screen, so their order must follow the
    // order of the boxes.
    enum Field { name, description, note };

    void open() {
        ProjectBuilder{"Alpha"};
        ProjectBuilder{"Beta"};
        scene_options("project_2", "Beta");
    }

    // Fresh focus makes the typed text replace the old one. A bare type() afterwards adds to it.
    void fill(Field field, const std::string& text) {
        host().clearKeyboardFocus();
        shown<TextInput>().at(field)->focus();
        frames(1);
        type(text);
    }

    static std::vector<std::string> listed() { return namesOf(funsP::readSettings().projects); }
};

TEST_F(ProjectOptionsScreen, OnlyAValidNameIsStored) {
    open();
    // The rows build on each other in one open screen: a refused name leaves the one stored by the
    // row before. " alpha " is trimmed and accepted beside "Alpha", so case counts.
    const struct {
        std::string typed;
        std::string stored;
        std::optional<WordId> refusal;
    } cases[] = {
        {" alpha ", "alpha"}, {"Alpha", "alpha", Word::nameTaken}, {" ", "alpha", Word::nameEmpty}, {"Beta", "Beta"}};
    for (const auto& [typed, stored, refusal] : cases) {
        fill(name, typed);
        EXPECT_THAT(listed(), ElementsAre("Alpha", stored));
        for (const WordId text : {Word::nameTaken, Word::nameEmpty}) {
            // A row without a refusal holds an empty optional, which equals no word, so neither
            // message may show.
            EXPECT_EQ(shows(app.words[text]), refusal == text) << typed;
        }
    }
}

TEST_F(ProjectOptionsScreen, TheNameBoxShowsEveryLineOfTheNameAndPushesThePageDown) {
    std::string longName;
    for (int word = 0; word < 4; ++word) longName += "Долгоживущий ";
    ProjectBuilder{"Alpha"};
    ProjectBuilder{longName + longName};
    scene_options("project_2", longName + longName);
    const auto box = shown<TextInput>().at(name);
    const auto below = [] { return label(app.words[Word::projectDescription])->boundsOnStage().top; };
    // Measured before anything is typed, while the box already holds three lines.
    const double gap = below() - box->boundsOnStage().bottom;
    const double line = controlLineSpacing(box->look().font, box->look().fontSize);
    // "Short" comes back after the tallest text to prove that the box shrinks again. Seven typed
    // lines are expected to take the height of six.
    const struct {
        std::string name;
        int lines;
    } cases[] = {{longName + longName, 3}, {"Short", 1}, {longName, 2}, {"1\n2\n3\n4\n5\n6\n7", 6}, {"Short", 1}};
    for (const auto& [typed, lines] : cases) {
        if (typed != cases[0].name) fill(name, typed);
        // Every line shows, and hardly more room than they take.
        EXPECT_GE(box->height(), lines * line) << typed;
        // A single line still gets a twelfth of the content width. The tolerance of half a line
        // would catch one line too many.
        EXPECT_NEAR(box->height(), std::max(contentWidth / 12, lines * line), line / 2) << typed;
        EXPECT_NEAR(below() - box->boundsOnStage().bottom, gap, 1e-6) << typed;
    }
    tap(inView(label(app.words[Word::deleteProject])));
    EXPECT_TRUE(shows(app.words[Word::deleteProjectQuestion]));
}

TEST_F(ProjectOptionsScreen, TextsAndTheSwitchAreSavedAtOnce) {
    open();
    ProjectOptions expected = funsP::readOptions("project_2");
    fill(description, " Two\nlines ");
    fill(note, "Thanks");
    choose(Word::keepAspectRatio);
    // A press that moves before its release must not count as a tap, or the switch would turn
    // back.
    press(label(app.words[Word::keepAspectRatio])).dragBy(0, -30).release();
    expected.description = " Two\nlines ";
    expected.note = "Thanks";
    expected.aspectRatio = true;
    EXPECT_EQ(funsP::readOptions("project_2"), expected);
}

TEST_F(ProjectOptionsScreen, AnExportCarriesTheNewNameAndOnlyItsSuccessIsAnnounced) {
    useAndroid();
    open();
    fill(name, "Gamma");
    // Set after the name is stored, so the one failure counted comes from the export.
    failWritesTo("options.txt");
    choose(Word::exportProject);
    EXPECT_THAT(std::exchange(failures, {}), SizeIs(1));
    EXPECT_THAT(testHost.toasts, IsEmpty());

    failWritesTo("nothing");
    testHost.placesToSave = {testHost.outside("Gamma.brim")};
    testHost.holdsBackgroundWork = true;
    choose(Word::exportProject);
    EXPECT_THAT(testHost.toasts, IsEmpty()) << "the project is not packed yet";
    testHost.finishBackgroundWork();
    settle();
    EXPECT_THAT(testHost.toasts, ElementsAre(app.words[Word::exportStarted], app.words[Word::exportFinished]));
    fill(note, "Later");
    // Saving the note must not bring back the name the screen was opened with.
    EXPECT_EQ(funsP::readOptions("project_2").name, "Gamma");
}

TEST_F(ProjectOptionsScreen, WhileTheArchiveIsPackedAndThenSavedTheScreenTakesNoInputAndThenGoesOn) {
    open();
    testHost.holdsBackgroundWork = true;
    const std::string saved = testHost.outside("Beta.brim");
    testHost.placesToSave = {saved};
    choose(Word::exportProject);
    // Each pass finishes one stage of held work. The file appears after the second, so it must
    // still be absent at the start of both.
    for (const WordId doing : {Word::packingProject, Word::savingArchive}) {
        EXPECT_TRUE(shows(app.words[doing]));
        choose(Word::deleteProject);
        pressKey(keys::back);
        EXPECT_EQ(app.scene, "options");
        EXPECT_FALSE(shows(app.words[Word::deleteProjectQuestion]));
        EXPECT_FALSE(disk::isFile(saved));

        testHost.finishBackgroundWork();
        settle();
        EXPECT_FALSE(shows(app.words[doing]));
    }
    EXPECT_TRUE(disk::isFile(saved));
    pressKey(keys::back);
    EXPECT_EQ(app.scene, "projects");
}

TEST_F(ProjectOptionsScreen, DeletingAsksFirst) {
    open();
    choose(Word::deleteProject);
    choose(Word::no);
    EXPECT_TRUE(exists("project_2"));
    choose(Word::deleteProject);
    choose(Word::yes);
    EXPECT_FALSE(exists("project_2"));
    EXPECT_THAT(rows(), ElementsAre("Alpha"));
}

TEST_F(ProjectOptionsScreen, AProjectContinuedUnderItsOldNameCannotTakeItFromAnother) {
    ProjectBuilder{"Alpha"};
    ProjectBuilder{"Beta"};
    // The screen is told "Alpha" while the list calls this project "Beta". "Alph" is stored, the
    // added "a" makes the other project's name and is refused, and "Beta" is free again by then.
    scene_options("project_2", "Alpha");
    fill(name, "Alph");
    type("a");
    EXPECT_THAT(listed(), ElementsAre("Alpha", "Alph"));
    fill(name, "Beta");
    EXPECT_THAT(listed(), ElementsAre("Alpha", "Beta"));
}

}  // namespace
}  // namespace brimlake

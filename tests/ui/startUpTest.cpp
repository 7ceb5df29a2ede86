/*
 * Starts the whole application inside the test host and checks what the user gets to see when
 * things go wrong: which screen follows a failure, when a message appears and how it explains a
 * failed write. A test prepares files or host settings, calls start and then works through the
 * visible texts. Failures provoked on purpose are cleared from the failures list afterwards.
 */
#include "startUp.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

#include "brimlake/settings/messages.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/screen.h"
#include "platform/core/error.h"
#include "platform/display/text.h"
#include "platform/storage/disk.h"
#include "support/appTest.h"
#include "support/projectBuilder.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

class StartUp : public AppTest {
protected:
    // The hook is shared by all tests in the process, so it is reset here even when a test ends
    // early; otherwise later writes would go on failing.
    ~StartUp() override { disk::faultBeforeStep = nullptr; }

    // Without an argument the editor starts, with one the player does. A test may call this
    // repeatedly: the engine starts afresh, while files put in place beforehand are there to be
    // read.
    void start(const Action& playerStart = {}) {
        restartEngine();
        startUp(playerStart);
        settle();
    }

    // The error is thrown inside a timer, so it reaches the application's own handling and not the
    // test. Settling lets the timer run, and the recorded failure is then dropped because it was
    // expected.
    void failInTimer(const Action& before) {
        timers().after(nullptr, 0, [before] {
            before();
            throw Error("Broken");
        });
        settle();
        failures.clear();
    }

    void dismiss() { tap(label(app.words[Word::ok])); }
};

TEST_F(StartUp, OpensTheMenuInTheChosenLanguage) {
    start();
    EXPECT_EQ(app.words.language(), Language::russian);
    EXPECT_TRUE(exists("settingsSave.txt"));

    // An unknown language in the file gives Russian, just as a missing file does.
    for (const auto& [stored, language] : {std::pair{"Klingon", Language::russian}, {"English", Language::english}}) {
        put("selectLanguage.txt", stored);
        start();
        EXPECT_EQ(app.words.language(), language);
        tap(label(app.words[Word::myProjects]));
        pressKey(keys::escape);
        EXPECT_EQ(app.scene, "menu");
    }
}

TEST_F(StartUp, AFailureIsShownOnTheScreenOrOnTheMenuWhenItLeftNone) {
    start();
    tap(label(app.words[Word::myProjects]));
    failInTimer([] {});
    EXPECT_TRUE(shows("Broken"));
    dismiss();
    EXPECT_EQ(app.scene, "projects");

    // With the stage emptied there is no screen to go back to, so dismissing the message opens the
    // menu.
    failInTimer([] { stage()->removeChildren(); });
    EXPECT_TRUE(shows("Broken"));
    dismiss();
    EXPECT_EQ(app.scene, "menu");
    // No exit status means that the application is still running after both failures.
    EXPECT_EQ(testHost.exitStatus, std::nullopt);
}

TEST_F(StartUp, AMessageOutlastsAChangeOfScreenAndWaitsForTheEndOfAGame) {
    start();
    tellUser("Hello");
    stage()->removeChildren();
    registerScreen("game");
    // This flag marks the scene as a running game, which holds the message back until a scene
    // without it is registered.
    app.scenes["game"].iscg = true;
    settle();
    EXPECT_FALSE(shows("Hello"));

    registerScreen("objects");
    settle();
    EXPECT_TRUE(shows("Hello"));
}

TEST_F(StartUp, APlayerThatFailsNeverFallsBackOnTheEditor) {
    start([] {
        stage()->removeChildren();
        throw Error("Broken");
    });
    failures.clear();
    EXPECT_FALSE(shows(app.words[Word::myProjects]));
    dismiss();
    // The player has no menu to return to, so dismissing the message ends it with a failure
    // status.
    EXPECT_EQ(testHost.exitStatus, EXIT_FAILURE);
}

TEST_F(StartUp, AFailedWriteNamesTheFileAndSaysWhyInTheUsersLanguage) {
    const std::pair<int, std::optional<WordId>> cases[] = {{ENOSPC, Word::noSpaceLeft},
                                                           {EACCES, Word::noPermission},
                                                           {EROFS, Word::readOnlyDisk},
                                                           {ENOENT, Word::nothingThere},
                                                           {EIO, std::nullopt}};
    for (const char* language : {"Русский", "English"}) {
        put("selectLanguage.txt", language);
        for (const auto& [errorNumber, reason] : cases) {
            start();
            tap(label(app.words[Word::myProjects]));
            disk::faultBeforeStep = [errorNumber](const std::string& path) {
                // Only steps on the settings file fail; zero lets the others go ahead.
                return path.ends_with("settingsSave.txt") ? errorNumber : 0;
            };
            // Adding a project and accepting its name is what writes the settings.
            tap(label("+"));
            tap(label(app.words[Word::ok]));
            disk::faultBeforeStep = nullptr;
            failures.clear();

            const std::string systemWords = std::strerror(errorNumber);
            // EIO has no wording of its own here, so the system's text is expected instead.
            const std::string why = reason ? app.words[*reason] : systemWords;
            // With an empty detail only the fixed words of the sentence remain to be looked for.
            const std::string saying = app.words.filled(Word::cannotWrite, "detail", "");
            EXPECT_THAT(shownTexts(), Contains(AllOf(HasSubstr(saying), HasSubstr("settingsSave.txt"), HasSubstr(why))))
                << language << ", " << systemWords;
            if (reason) {
                // Where the application has its own words, the system's text must appear nowhere,
                // in English either.
                EXPECT_THAT(shownTexts(), Each(Not(HasSubstr(systemWords))));
            }
        }
    }
}

TEST_F(StartUp, AnExportIntoAFolderThatIsGoneSaysSo) {
    ProjectBuilder{"Alpha"};
    start();
    scene_options("project_1", "Alpha");
    // The chosen folder does not exist, so the export fails and the message gives the reason on
    // the line below the file name.
    testHost.placesToSave = {testHost.outside("gone/Alpha.brim")};
    tap(inView(label(app.words[Word::exportProject])));
    failures.clear();
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("Alpha.brim\n" + app.words[Word::nothingThere])));
}

TEST_F(StartUp, OnlyTheSimulatorShowsTheMemoryReadOut) {
    for (const bool isSimulator : {false, true}) {
        testHost.info.isSimulator = isSimulator;
        start();
        // The read-out, when there is one, is the last text on show.
        EXPECT_EQ(shownTexts().back().ends_with("byte"), isSimulator);
    }
}

}  // namespace
}  // namespace brimlake

/*
 * Starts the standalone player with a packed game beside it and checks when that game is
 * installed, run or refused. A test packs a game with carryGame(), runs it with start() and ends
 * it with leave(). Storage lives on between starts, so a later start meets what the earlier ones
 * installed. The game adds its step to a saved total, which shows which game ran and on what data.
 * The suite runs once as Android and once not.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "ApkLogic.h"
#include "platform/display/text.h"
#include "platform/storage/zip.h"
#include "startUp.h"
#include "support/appTest.h"
#include "support/countingGame.h"

namespace brimlake {
namespace {

using testing::HasSubstr;

class Player : public AppTest, public testing::WithParamInterface<bool> {
protected:
    Player() {
        if (isAndroid()) useAndroid();
        testHost.info.localeLanguage = "ru";
        disk::makeFolder(testHost.executableDirectory());
    }

    static bool isAndroid() { return GetParam(); }
    std::string archive() const { return testHost.outside(isAndroid() ? "bin/importFileAndroid" : "bin/importFile"); }

    // Leaves the documents directory as it found it.
    void carryGame(int step) {
        const std::string documents = testHost.directory(Directory::documents);
        // In an empty documents directory the built game becomes project_1, whatever has been
        // installed before.
        std::filesystem::rename(documents, testHost.outside("aside"));
        disk::makeFolder(documents);
        makeCountingGame(ProjectBuilder(), step);
        // The Android archive holds the game's files at its root, the other one under project_2/.
        zip::pack(documents + "/project_1", archive(), zip::Compression::none, isAndroid() ? "" : "project_2/");
        disk::remove(documents);
        std::filesystem::rename(testHost.outside("aside"), documents);
    }

    void start(const std::string& version) {
        testHost.info.appVersion = version;
        // Forgets the status of the previous run, so that the one checked later belongs to this
        // start.
        testHost.exitStatus.reset();
        restartEngine();
        startUp(startPlayer);
        settle();
    }

    void expectOnlyAMessageAbout(const std::string& file) {
        std::vector<std::string> texts = shownTexts();
        std::erase(texts, "");
        EXPECT_THAT(texts, testing::UnorderedElementsAre(HasSubstr(file), "ОК"));
        // The player must wait for the tap, or the message would vanish before it could be read.
        EXPECT_FALSE(testHost.exitStatus);
        tap(label("ОК"));
        EXPECT_EQ(testHost.exitStatus, EXIT_FAILURE);
    }

    void leave() {
        pressKey(keys::back);
        settle();
        EXPECT_EQ(testHost.exitStatus, 0);
    }
};

INSTANTIATE_TEST_SUITE_P(IsAndroid, Player, testing::Bool());

TEST_P(Player, InstallsOnTheFirstStartAndWhenTheVersionChanges) {
    carryGame(1);
    start("1");
    leave();
    put("project_2/written by the game.txt", "kept");

    // The new archive has step 10 but the version is the same, so the old game runs again and its
    // total goes from 1 to 2.
    carryGame(10);
    start("1");
    leave();
    EXPECT_EQ(get("project_2/variables.txt"), savedTotal(2));

    start("2");
    leave();
    // The update replaces the saved total, so the new game counts from nothing to 10, not from 2
    // to 12. Files that the archive lacks are kept.
    EXPECT_EQ(get("project_2/variables.txt"), savedTotal(10));
    EXPECT_EQ(get("project_2/written by the game.txt"), "kept");
    EXPECT_THAT(get("settingsSave.txt"), HasSubstr(R"("appVersion":"2","counter_projects":2)"));
}

TEST_P(Player, ABrokenUpdateSaysSoAndRecordsNothing) {
    carryGame(1);
    start("1");
    leave();
    const std::string settings = get("settingsSave.txt");
    // Cuts the archive short, so it exists but cannot be unpacked whole.
    std::filesystem::resize_file(archive(), 500);

    start("2");
    expectOnlyAMessageAbout(archive());
    EXPECT_EQ(get("settingsSave.txt"), settings);
    // A total still at 1 shows that neither the new game nor the old one ran after the failed
    // update.
    EXPECT_EQ(get("project_2/variables.txt"), savedTotal(1));
    failures.clear();
}

TEST_P(Player, AGameThatCannotRunSaysWhyBeforeItQuits) {
    carryGame(1);
    start("1");
    leave();
    put("project_2/scenes.txt", "[[");

    start("1");
    expectOnlyAMessageAbout("scenes.txt");
}

TEST_P(Player, SpeaksEnglishUnlessTheSystemIsRussian) {
    // Replaces the Russian set in the constructor. No game is carried, so the start ends in the
    // message whose language is checked.
    testHost.info.localeLanguage = "de";
    start("1");
    EXPECT_THAT(shownTexts(), testing::Contains(HasSubstr("missing or damaged")));
    failures.clear();
}

}  // namespace
}  // namespace brimlake

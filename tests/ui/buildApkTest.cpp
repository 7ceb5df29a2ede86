/*
 * Fills in the build form, presses Build and compares the package folder on the disk with what was
 * asked for. The fixture puts a small text file in place of the player and makes one project, so
 * whole folders can be compared as maps from name to contents. Failures are brought about by a
 * hook that is asked before a disk step and may answer with an error number. Background work can
 * be held back to look at the form while it is busy.
 */
#include <gmock/gmock.h>

#include "platform/storage/disk.h"
#include "support/buildFormTest.h"
#include "support/folderContents.h"
#include "support/projectBuilder.h"
#include "words/browser.h"
#include "words/common.h"
#include "words/storage.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

class BuildForm : public BuildFormTest {
protected:
    BuildForm() {
        disk::makeFolder(testHost.executableDirectory());
        putOutside("bin/brimlake-player", "PLAYER");
        // Quotes and Cyrillic letters in the name show whether the metadata is escaped and encoded
        // properly.
        ProjectBuilder("Кот \"2\"").object("Cat").image("cat");
        openForm();
    }
    // The hook is global, and one test's hook refers to that test's local counters, so it has to
    // go before the base class is torn down.
    ~BuildForm() override { disk::faultBeforeStep = nullptr; }
};

TEST_F(BuildForm, MakesAPackageAndSaysWhereItIs) {
    fill(Field::versionName, "2 beta");
    build();

    const std::string package = packageFolder("com.my.game-2 beta");
    EXPECT_THAT(shownTexts(), testing::Contains(HasSubstr(package)));
    const FolderContents files = contentsOf(package);
    ASSERT_THAT(files, ElementsAre(Key("brimlake-player"), Key("importFile"), Key("metadata.json")));
    EXPECT_EQ(files.at("metadata.json"),
              R"({"appName":"Кот \"2\"","appPackage":"com.my.game","versionCode":"1","versionName":"2 beta"})");

    const std::string unpacked = testHost.outside("unpacked");
    // Unpacked by Python, so that the archive is checked by a reader of its own. The quotes are
    // needed because the version "2 beta" puts a space in the path.
    ASSERT_EQ(std::system(("python3 -m zipfile -e '" + package + "/importFile' " + unpacked).c_str()), 0);
    EXPECT_EQ(contentsOf(unpacked + "/project_2"), contentsOf(absolutePath(documentFile("project_1"))));
}

TEST_F(BuildForm, TheProjectIsSavedOnlyOnRequestAndOutlivesTheNextBuild) {
    // The copy is saved inside the package folder, the very place that the next build renews, to
    // see that it survives there.
    const std::string saved = packageFolder("com.my.game-1.0") + "/backup.brim";
    testHost.placesToSave = {saved};
    ASSERT_TRUE(buildAndAnswer("No"));
    EXPECT_FALSE(disk::exists(saved));

    ASSERT_TRUE(buildAndAnswer("Yes"));
    const std::string archive = get("export.zip");
    ASSERT_TRUE(buildAndAnswer("No"));
    EXPECT_EQ(disk::readWhole(saved), archive);
}

TEST_F(BuildForm, AnEmptyFieldOrAVerticalDragBuildsNothing) {
    press(label("Build")).dragBy(0, 15).release();
    for (const Field field : {Field::versionName, Field::versionCode, Field::appPackage}) {
        fill(field, "");
        build();
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre(app.words[Word::fillAllFields]));
        // A space counts as filled in, so in each round just one field is empty.
        fill(field, " ");
    }
    EXPECT_FALSE(exists("export.zip"));
}

TEST_F(BuildForm, ANameThatCouldLeadOutOfItsFolderIsRefused) {
    // Each pair puts a path into one of the two fields that form the folder's name, while the
    // other stays harmless.
    const std::pair<const char*, const char*> cases[] = {
        {"../x", "1"}, {"..", "1"}, {"/tmp/x", "1"}, {"x", "1/../../y"}};
    for (const auto& [appPackage, versionName] : cases) {
        fill(Field::appPackage, appPackage);
        fill(Field::versionName, versionName);
        build();
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(app.words[Word::unsafePackageName])) << appPackage;
    }
    EXPECT_FALSE(disk::exists(testHost.userDocuments() + "/Brimlake"));
}

TEST_F(BuildForm, WhileItPacksAndBuildsItTakesNoInputAndAFailureEndsThat) {
    // Holds the work until finishBackgroundWork, which is called twice here: packing is the first
    // piece and building the second.
    testHost.holdsBackgroundWork = true;
    build();
    EXPECT_TRUE(shows(app.words[Word::packingProject]));
    pressKey(keys::back);
    // This second tap must be ignored. That it was shows below, when no work is left after the two
    // pieces.
    build();
    EXPECT_EQ(app.scene, "options");

    testHost.finishBackgroundWork();
    EXPECT_FALSE(shows(app.words[Word::packingProject]));
    EXPECT_TRUE(shows(app.words[Word::buildStarted]));
    // Set only after packing has finished, so the fault strikes the building.
    disk::faultBeforeStep = [](const std::string& path) { return path.ends_with("metadata.json") ? ENOSPC : 0; };
    testHost.finishBackgroundWork();
    EXPECT_FALSE(testHost.hasBackgroundWork()) << "the second tap built nothing";
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("metadata.json")));
    EXPECT_FALSE(shows(app.words[Word::buildStarted]));
    pressKey(keys::back);
    EXPECT_EQ(app.scene, "projects");
}

TEST_F(BuildForm, ABuildThatFailsAtAnyStepLeavesTheEarlierPackageWhole) {
    buildAndAnswer();
    const std::string package = packageFolder("com.my.game-1.0");
    int step = 0;
    int failing = -1;
    // Counts the steps of a round and fails the one whose number is in failing. The first build
    // above ran without it and made the package to be preserved.
    disk::faultBeforeStep = [&](const std::string&) { return step++ == failing ? ENOSPC : 0; };

    do {
        step = 0;
        ++failing;
        // A new player each round makes a finished build differ from the earlier package, so equal
        // contents mean that nothing was replaced.
        putOutside("bin/brimlake-player", "PLAYER " + std::to_string(failing));
        const FolderContents earlier = contentsOf(package);
        const bool isAnnounced = buildAndAnswer();
        // A step that only tidies up may fail without failing the build.
        ASSERT_EQ(contentsOf(package) == earlier, !failures.empty()) << "step " << failing;
        ASSERT_EQ(contentsOf(package).size(), earlier.size());
        ASSERT_EQ(std::exchange(failures, {}).empty(), isAnnounced);
    } while (failing < step);
}

}  // namespace
}  // namespace brimlake

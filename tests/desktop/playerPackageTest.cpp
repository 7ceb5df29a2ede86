// Packs a game through the build form, carries the folder elsewhere and plays it as its own process in a real window.
#include <gmock/gmock.h>

#include <QProcess>
#include <filesystem>

#include "platform/storage/disk.h"
#include "support/buildFormTest.h"
#include "support/countingGame.h"
#include "support/window/runningProgram.h"

namespace brimlake {
namespace {

// Ties the build form to a running player: ship builds a version and moves it away, and
// playAndLeave runs it from there under a separate user account. The members are initialised
// before the constructor's body, so the project exists when the form opens.
class PlayerPackage : public BuildFormTest {
protected:
    PlayerPackage() {
        // Creating a link does not create its parent folder, so the folder comes first.
        disk::makeFolder(testHost.executableDirectory());
        std::filesystem::create_symlink(builtProgram("brimlake-player"), testHost.outside("bin/brimlake-player"));
        openForm();
    }

    // Answers the folder to which the package was moved.
    std::string ship(const std::string& version) {
        fill(Field::versionName, version);
        buildAndAnswer();
        const std::string received = user.home / ("моя игра " + version);
        // Moving rather than copying leaves nothing at the place of the build, so the player must
        // find its files in the new folder, whose name has a space and Cyrillic letters.
        std::filesystem::rename(packageFolder("com.my.game-" + version), received);
        return received;
    }

    void playAndLeave(const std::string& package, Color background) {
        RunningProgram player(user, package + "/brimlake-player");
        // Seeing the background at the middle of the screen proves that the game runs before Back
        // is pressed.
        player.waitForColor({360, 640}, background);
        EXPECT_EQ(player.title(), "Счётчик");
        player.pressKey("BackSpace");
        EXPECT_EQ(player.waitForExit(), 0);
    }

    // A second of red, as a phone would record it.
    std::string clip() const {
        const std::string file = user.home / "clip.mp4";
        // A failing ffmpeg, or one that cannot be started, gives a code other than 0 and fails the
        // test here.
        EXPECT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=red:s=64x48:d=1", "-pix_fmt",
                                               "yuv420p", QString::fromStdString(file)}),
                  0);
        return disk::readWhole(file);
    }

    std::string savedVariables() const {
        // The path holds the package id but no version, so every version of a game looks in the
        // same place.
        return disk::readWhole(user.data("brimlake-games/com.my.game/documents/project_2/variables.txt"));
    }

    const ProjectBuilder project{"Счётчик"};
    const UserAccount user;
};

TEST_F(PlayerPackage, KeepsItsSavesUntilANewVersionArrives) {
    makeCountingGame(project, 1, "#FF0000");
    const std::string first = ship("1.0");
    playAndLeave(first, Color::hex(0xFF0000));
    playAndLeave(first, Color::hex(0xFF0000));
    // Each play adds 1 and the second continues from the first, which makes 2.
    EXPECT_EQ(savedVariables(), savedTotal(2));

    makeCountingGame(project, 10, "#0000FF");
    playAndLeave(ship("1.1"), Color::hex(0x0000FF));
    // The new version adds 10. Had the old saves been kept, the total would be 12.
    EXPECT_EQ(savedVariables(), savedTotal(10));
    EXPECT_FALSE(disk::exists(user.data("brimlake")));
}

// As on a machine with the player's libraries alone: the video is refused, as a web view would be, and the game goes
// on.
TEST_F(PlayerPackage, AVideoWithoutTheMediaFrameworksPluginsIsRefusedAndTheGameGoesOn) {
    // Green is set right after the video is asked for and blue half a second later, so seeing both
    // shows that the script outlived the refusal.
    project.background()
        .video("clip", clip())
        .script({
            block("start"),
            block("createVideo", {pick("videos", 1), num(200), num(100), num(-200), num(400)}),
            block("setBackgroundColorHex", {text("#00FF00")}),
            block("wait", {num(0.5)}),
            block("setBackgroundColorHex", {text("#0000FF")}),
        });
    const std::string package = ship("1.0"), noPlugins = user.home / "no plugins";
    disk::makeFolder(noPlugins);

    // These take precedence over the names without the version.
    const Environment onlyItsLibraries = {{"GST_PLUGIN_PATH_1_0", noPlugins},
                                          {"GST_PLUGIN_SYSTEM_PATH_1_0", noPlugins},
                                          {"GST_REGISTRY_1_0", user.home / "registry.bin"}};
    // The output is kept because the last check reads the refusal from it.
    RunningProgram player(user, package + "/brimlake-player", onlyItsLibraries, Complaints::kept);
    player.waitForColor({360, 640}, Color::hex(0x00FF00));
    player.waitForColor({360, 640}, Color::hex(0x0000FF));
    player.pressKey("BackSpace");
    EXPECT_EQ(player.waitForExit(), 0);
    EXPECT_THAT(player.output(), testing::HasSubstr("Videos are not available"));
}

TEST_F(PlayerPackage, RefusesAPackageIdThatLeadsToTheEditorsProjects) {
    const std::string package = ship("1.0");
    // Taken as a folder name beneath "brimlake-games", this id would climb one level and end in
    // "brimlake", the editor's own data folder.
    disk::replaceFile(package + "/metadata.json",
                      R"({"appName":"a","appPackage":"../brimlake","versionCode":"1","versionName":"1"})");

    RunningProgram player(user, package + "/brimlake-player");
    player.pressKey("Return");
    EXPECT_EQ(player.waitForExit(), EXIT_FAILURE);
    // The refusal must come before anything is created there.
    EXPECT_FALSE(disk::exists(user.data("brimlake")));
}

}  // namespace
}  // namespace brimlake

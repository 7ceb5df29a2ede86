/*
 * Feeds the application damaged project files, odd block values and broken archives, then checks
 * that it still shows a screen and leaves the bystander project alone. A test changes the files of
 * the subject first and opens screens afterwards, since opening restarts the application, which
 * then meets the changed files. poke() sends the monkey over what is open. The closing checks sit
 * in the fixture's destructor and so run after each of the tests.
 */
#include <filesystem>

#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/ui/screens.h"
#include "monkey.h"
#include "mutations.h"
#include "platform/storage/zip.h"
#include "stressTest.h"
#include "support/folderContents.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

class MutatedInput : public StressTest {
protected:
    // Runs before the base destructors, the last of which fails the test if `failures` is not
    // empty. Errors are an expected answer to broken input here, so they are cleared once the
    // surprises and the bystander's files have been checked.
    ~MutatedInput() override {
        EXPECT_THAT(surprises, testing::IsEmpty());
        EXPECT_TRUE(contentsOf(folder(bystander)) == bystanderFiles_);
        failures.clear();
    }

    static std::string folder(const std::string& project) { return absolutePath(documentFile(project)); }

    // Each kind of file is as likely as any other, though there is one counter to dozens of pictures.
    void mutateSomeFiles() {
        std::map<std::string, std::vector<std::pair<std::string, std::string>>> byName;
        for (const auto& file : contentsOf(folder(subject))) {
            const std::string name = std::filesystem::path(file.first).filename();
            // The key is the part before the first underscore: "a_1" and "a_2" share the key "a",
            // while "scripts.txt" has no underscore and is its own key.
            byName[name.substr(0, name.find('_'))].push_back(file);
        }
        for (const auto& [name, files] : byName) {
            // A kind is picked one time in five, and then one file of it is changed. One time in
            // five that change is to raw bytes, otherwise to JSON values, and one time in ten the
            // file is deleted after all.
            if (!dice.oneIn(5)) continue;
            const auto& [path, bytes] = dice.among(files);
            put(subject + ("/" + path), dice.oneIn(5) ? withDamagedBytes(bytes, dice) : withWrongValues(bytes, dice));
            if (dice.oneIn(10)) std::filesystem::remove(folder(subject) + "/" + path);
        }
    }

    // Keeps every script well formed, so that the game starts and its blocks meet the values.
    void giveBlocksOddValues() {
        const Formula infinity = num(1) + op("÷") + num(0);
        // These are stored as formulas, not as results, so the division by zero is left for the
        // game to work out.
        const Formula values[] = {num(0),     num(-1),        num(0.5),
                                  num(1e9),   num(-1e308),    num(1e-30),
                                  infinity,   text(""),       infinity + op("×") + num(0),
                                  fn("true"), globalArray(1), text("../x")};
        const std::string scene = funsP::sceneFolder(subject, 1);
        for (const ObjectEntry& entry : funsP::readObjects(scene)) {
            if (entry.isHeader()) continue;
            Script script = funsP::readScript(funsP::objectFolder(scene, entry.id));
            for (BlockRecord& record : script) {
                for (Parameter& parameter : record.params) {
                    const bool isBound = record.type == "for";  // an endless count would only end the game early
                    // Parameters that hold something other than a formula keep their value, as do
                    // those of "for" blocks. About a third of the remaining ones are replaced.
                    if (std::holds_alternative<Formula>(parameter) && !isBound && dice.oneIn(3))
                        parameter = dice.among(values);
                }
            }
            funsP::writeScript(funsP::objectFolder(scene, entry.id), script);
        }
    }

    // Stops where the monkey could reach the bystander by right.
    void poke(int steps) {
        // `steps` is an upper limit. The loop looks at the scene before each action, so a monkey
        // that is already in the menu or among the projects does nothing.
        Monkey monkey(*this, dice, {putOutside("cat.png", plainPng(8, 8, Color::white()))});
        for (int step = 0; step < steps && app.scene != "projects" && app.scene != "menu"; ++step) monkey.act();
        settle();
        EXPECT_TRUE(app.currentScreen()) << "no screen after " << app.scene;
    }

    void play() {
        open([] {
            app.idProject = subject;
            scene_run_game(scene_main);
        });
    }

private:
    // Read after the base constructor has built both projects and before a test body changes
    // files, which makes it the state to compare with.
    const FolderContents bystanderFiles_ = contentsOf(folder(bystander));
};

TEST_P(MutatedInput, ProjectFilesLeaveEveryScreenWorking) {
    mutateSomeFiles();
    open(scene_projects);
    play();
    poke(10);
    for (int visit = 0; visit < 3; ++visit) {
        openObjectEditor();
        poke(30);
    }
    openObjectList();
    poke(30);
    for (const auto screen : {scene_scenes, scene_optionsApk, scene_options}) {
        // The monkey may have deleted the project on an earlier screen, and these screens are
        // opened for that project.
        if (!exists(subject)) break;
        open([screen] { screen(subject, "Everything"); });
        poke(10);
    }
}

TEST_P(MutatedInput, OddValuesInBlocksLeaveTheGameRunning) {
    testHost.wantsOut = false;  // or one slow frame on a busy machine would end the game
    giveBlocksOddValues();
    play();
    // Checked before the monkey acts, since afterwards it may have left the game by right.
    EXPECT_EQ(app.scene, "game") << testing::PrintToString(messages);
    EXPECT_GT(screenshot().width(), 0);
    poke(40);
}

TEST_P(MutatedInput, AnArchiveIsImportedWholeOrRefusedAloud) {
    if (dice.oneIn(2)) mutateSomeFiles();
    const std::string archive = testHost.outside("game.zip");
    zip::pack(folder(subject), archive, dice.oneIn(2) ? zip::Compression::none : zip::Compression::deflate);
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The packed archive itself is never overwritten, so the first attempt offers it intact
        // and each later one damages a fresh copy; the damage does not add up.
        const std::string bytes = disk::readWhole(archive);
        testHost.filesToPick = {putOutside("game.brim", attempt == 0 ? bytes : withDamagedBytes(bytes, dice))};
        // Messages, failures and toasts all count as having told the user something.
        const auto said = [&] { return messages.size() + failures.size() + testHost.toasts.size(); };
        const auto folders = [] {
            return std::ranges::count_if(disk::namesIn(folder("")),
                                         [](auto& name) { return name.starts_with("project_"); });
        };
        const auto saidBefore = said();
        const auto foldersBefore = folders();
        bool isImported = false;
        funsP::importProject([&](const ProjectEntry&) { isImported = true; });
        settle();
        // `isImported` adds 0 or 1, so a refused archive must leave no new project folder behind
        // and an accepted one exactly one. The comparison has to wait for settle(), as the import
        // may still be at work before it.
        EXPECT_EQ(folders(), foldersBefore + isImported);
        EXPECT_TRUE(isImported || said() > saidBefore);
    }
    open(scene_projects);
}

INSTANTIATE_TEST_SUITE_P(Seed, MutatedInput, StressTest::seeds(8));

}  // namespace
}  // namespace brimlake

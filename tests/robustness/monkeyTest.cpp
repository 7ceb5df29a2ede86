/*
 * Lets the monkey loose on the whole application and checks that a screen is left, that other
 * projects stay untouched and that the stored projects can still be read. romp() does the steps
 * and compares files, while the test sets the monkey down in the object editor, the object list
 * and the menu. Each of these starts the application anew on the files the earlier visits left
 * behind.
 */
#include "monkey.h"

#include <filesystem>

#include "brimlake/modules/funsP.h"
#include "stressTest.h"
#include "support/folderContents.h"

namespace brimlake {
namespace {

class MonkeyRun : public StressTest {
protected:
    std::vector<std::string> filesToOffer() {
        const std::string archive = testHost.outside("saved.brim");
        funsP::exportForBuilder(bystander, "Copy",
                                [&](const std::string& packed) { std::filesystem::copy_file(packed, archive); });
        // The export calls back with the packed file, and the callback uses the local archive
        // path, so this work has to end before the function returns.
        testHost.finishBackgroundWork();
        return {putOutside("cat.png", plainPng(30, 20, Color::white())), putOutside("tune.ogg", fakeMedium(3)),
                putOutside("empty", ""), archive};
    }

    // From these a user reaches any project; from the others only the open one.
    static bool isAmongProjects() { return app.scene == "projects" || app.scene == "options" || app.scene == "menu"; }

    FolderContents projectsOtherThan(const std::string& project) const {
        FolderContents others;
        for (const auto& entry : std::filesystem::directory_iterator(testHost.directory(Directory::documents))) {
            const std::string name = entry.path().filename();
            // Keys keep the project's name in front, as in "project_2/options.txt", so equal paths
            // in two projects do not collide.
            if (!funsP::projectNumber(name) || name == project) continue;
            for (auto& [path, bytes] : contentsOf(entry)) others[name + "/" + path] = std::move(bytes);
        }
        return others;
    }

    void romp(Monkey& monkey, int steps) {
        std::optional<FolderContents> untouched;
        std::string project;
        for (int step = 0; step < steps && !HasFailure(); ++step) {
            // The snapshot is taken before the first step inside a project, and is compared and
            // dropped once the monkey is back among the projects or has used its last step.
            // Entering a project again takes a new one.
            if (!untouched && !isAmongProjects()) untouched = projectsOtherThan(project = app.idProject);
            monkey.act();
            frames(2);
            EXPECT_TRUE(app.currentScreen()) << "no screen after " << app.scene;
            if (untouched && (isAmongProjects() || step + 1 == steps)) {
                EXPECT_TRUE(projectsOtherThan(project) == std::exchange(untouched, {})) << "left " << project;
            }
        }
    }
};

TEST_P(MonkeyRun, BreaksNothing) {
    Monkey monkey(*this, dice, filesToOffer());
    // It would seldom find the deep screens from the menu, so it is also set down among them.
    for (int visit = 0; visit < 3; ++visit) {
        openObjectEditor();
        romp(monkey, 120);
    }
    openObjectList();
    romp(monkey, 120);
    startApplication();
    romp(monkey, 200);

    startApplication();
    expectProjectsWhole();
    EXPECT_THAT(surprises, testing::IsEmpty());
    // The base destructor expects this list to be empty; failures of the unexpected kind were
    // already checked through `surprises`.
    failures.clear();
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun, StressTest::seeds(8));

}  // namespace
}  // namespace brimlake

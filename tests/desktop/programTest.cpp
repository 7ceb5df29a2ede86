/*
 * Runs the built editor as real processes, each test under a user account of its own. One test
 * follows three editors sharing the same data: a second is turned away, the first is killed and a
 * third takes over. The other clicks through an editor on a scaled screen.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "brimlake/settings/colors.h"
#include "support/window/runningProgram.h"

namespace brimlake {
namespace {

using std::filesystem::exists;

TEST(Program, ASecondEditorLeavesTheFirstAloneAndACrashLocksNobodyOut) {
    const UserAccount user;
    const std::string inProgress[] = {user.data("brimlake/staging/inProgress"),
                                      user.data("brimlake/temporary/project_1/downloaded.png")};
    RunningProgram first(user, builtProgram("brimlake"));
    EXPECT_EQ(first.title(), "Brimlake");
    std::filesystem::create_directory(user.data("brimlake/temporary/project_1"));
    for (const std::string& file : inProgress) std::ofstream(file) << "half of an archive or a picture";

    RunningProgram second(user, builtProgram("brimlake"));
    second.pressKey("Return");
    // The refused editor must leave before any tidying, since these files may still be in use by
    // the first.
    EXPECT_EQ(second.waitForExit(), EXIT_FAILURE);
    for (const std::string& file : inProgress) EXPECT_TRUE(exists(file)) << file;

    // SIGKILL gives the process no chance to clean up, so the lock and the unfinished files are
    // left for the third editor to deal with.
    kill(first.processId(), SIGKILL);
    first.waitForExit();
    RunningProgram third(user, builtProgram("brimlake"));
    EXPECT_EQ(third.windowBox().height(), 1280);
    for (const std::string& file : inProgress) EXPECT_FALSE(exists(file)) << file;
    // Nobody else on the machine may look into what a game or the editor keeps there.
    for (const char* scratch : {"brimlake/temporary", "brimlake/staging"}) {
        EXPECT_EQ(std::filesystem::status(user.data(scratch)).permissions(), std::filesystem::perms::owner_all);
    }
}

TEST(Program, DrawsAndTakesClicksInTheRightPlacesOnADenseScreen) {
    const UserAccount user;
    // Two pixels now make one Qt unit, so confusing them would misplace the click and the probes.
    RunningProgram editor(user, builtProgram("brimlake"), {{"QT_SCALE_FACTOR", "2"}});
    editor.waitForColor({700, 5}, colors::topBar);
    constexpr Point myProjects{360, 540}, sideOfAddButton{590, 1115};
    editor.click(myProjects);
    editor.waitForColor(sideOfAddButton, colors::roundButton);
}

}  // namespace
}  // namespace brimlake

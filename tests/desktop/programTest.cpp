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
    const std::string inProgress = user.data("brimlake/temporary/inProgress");
    RunningProgram first(user, builtProgram("brimlake"));
    EXPECT_EQ(first.title(), "Brimlake");
    std::ofstream(inProgress) << "half of an archive";

    RunningProgram second(user, builtProgram("brimlake"));
    second.pressKey("Return");
    EXPECT_EQ(second.waitForExit(), EXIT_FAILURE);
    EXPECT_TRUE(exists(inProgress));

    kill(first.processId(), SIGKILL);
    first.waitForExit();
    RunningProgram third(user, builtProgram("brimlake"));
    EXPECT_EQ(third.windowBox().height(), 1280);
    EXPECT_FALSE(exists(inProgress));
}

TEST(Program, DrawsAndTakesClicksInTheRightPlacesOnADenseScreen) {
    const UserAccount user;
    RunningProgram editor(user, builtProgram("brimlake"), {{"QT_SCALE_FACTOR", "2"}});
    editor.waitForColor({700, 5}, colors::topBar);
    constexpr Point myProjects{360, 540}, sideOfAddButton{590, 1115};
    editor.click(myProjects);
    editor.waitForColor(sideOfAddButton, colors::roundButton);
}

}  // namespace
}  // namespace brimlake

// The fixture of the seeded stress tests: the whole application, started on two projects.
//
// Each test runs for a few fixed seeds. For a long run give others: BRIMLAKE_SEEDS=100-999 robustnessTests
#pragma once

#include <gmock/gmock.h>

#include "dice.h"
#include "support/appTest.h"

namespace brimlake {

class StressTest : public AppTest, public testing::WithParamInterface<unsigned> {
public:
    static testing::internal::ParamGenerator<unsigned> seeds(unsigned count);

protected:
    // The project that uses every block of the palette, and the one that merely stands beside it.
    static constexpr const char* subject = "project_1";
    static constexpr const char* bystander = "project_2";

    StressTest();

    // As a new process would, up to the main menu.
    void startApplication();
    // Replaces whatever is on show.
    void open(const Action& screen);
    void openObjectList();
    void openObjectEditor();

    // Every listed project can be read, and all that its lists name exists.
    static void expectProjectsWhole();

    Dice dice{GetParam()};
    // Failures that were not the application's own `Error`, and so have no message fit for a user.
    std::vector<std::string> surprises;

private:
    Subscription surpriseLog_;
};

}  // namespace brimlake

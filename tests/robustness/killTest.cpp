#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "brimlake/modules/funsP.h"
#include "brimlake/ui/screens.h"
#include "monkey.h"
#include "platform/display/text.h"
#include "stressTest.h"
#include "words/common.h"

namespace brimlake {
namespace {

class KilledEditor : public StressTest {
protected:
    // A process of its own opens a screen and edits until it is killed, at a random moment. Answers how many edits it
    // had finished.
    int killWhileEditing(const Action& openScreen, const Action& edit) {
        int finished[2];
        EXPECT_EQ(pipe(finished), 0);
        const useconds_t delay = dice.below(60'000);
        const pid_t editor = fork();
        if (editor == 0) editUntilKilled(openScreen, edit, finished[1]);
        close(finished[1]);

        char mark = 0;
        EXPECT_EQ(read(finished[0], &mark, 1), 1) << "not one edit was finished";
        usleep(delay);
        kill(editor, SIGKILL);
        int status = 0;
        waitpid(editor, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the editor ended by itself";

        int count = 1;
        while (read(finished[0], &mark, 1) == 1) ++count;
        close(finished[0]);
        funsP::openSettingsStore();
        return count;
    }

private:
    // Nothing may unwind from here into the copy of the test runner.
    [[noreturn]] static void editUntilKilled(const Action& openScreen, const Action& edit, int finished) noexcept {
        openScreen();
        do {
            edit();
        } while (write(finished, ".", 1) == 1);
        _exit(EXIT_FAILURE);
    }
};

TEST_P(KilledEditor, LosesAtMostTheEditUnderWay) {
    const auto copyTopObject = [this] {
        const double rowMenuX = contentWidth / 1.11;
        tap({rowMenuX, label("used")->boundsOnStage().centre().y});
        tap(label(app.words[Word::copy]));
    };
    const auto objectCount = [] { return funsP::readObjects(funsP::sceneFolder(subject, 1)).size(); };
    for (int round = 0; round < 3; ++round) {
        const std::size_t before = objectCount();
        const int finished = killWhileEditing([this] { openObjectList(); }, copyTopObject);
        EXPECT_THAT(objectCount() - before, testing::AnyOf(finished, finished + 1));
        expectProjectsWhole();
    }
}

TEST_P(KilledEditor, LeavesEveryProjectWholeWhateverItWasDoing) {
    Monkey monkey(*this, dice, {putOutside("cat.png", plainPng(8, 8, Color::white()))});
    const Action screens[] = {[this] { openObjectEditor(); }, [this] { openObjectList(); },
                              [this] { open(scene_projects); }};
    for (const Action& screen : screens) {
        killWhileEditing(screen, [&] { monkey.act(); });
        expectProjectsWhole();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, KilledEditor, StressTest::seeds(4));

}  // namespace
}  // namespace brimlake

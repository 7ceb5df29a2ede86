#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sstream>

#include "brimlake/modules/funsP.h"
#include "brimlake/ui/screens.h"
#include "monkey.h"
#include "platform/display/text.h"
#include "platform/render/bitmap.h"
#include "stressTest.h"
#include "words/common.h"

extern char** environ;

namespace brimlake {
namespace {

// The editor is a process of its own, started afresh from this executable for the same test: a copy of the test
// runner made by `fork` alone would lack the threads of the toolkit's pools, and wait for them for ever. This variable
// tells it its job: the screen, whether a monkey edits, a seed, and the test's folder.
constexpr const char* editorJob = "BRIMLAKE_EDITOR_JOB";
// Where it tells of each edit that it has finished.
constexpr int finishedEdits = 3;
// For the editor to start and finish its first edit on a busy machine, under the sanitizers too.
constexpr int firstEditWithinMs = 120'000;

enum class EditorScreen { objectList, objectEditor, projects };

struct Job {
    EditorScreen screen;
    bool isMonkey;
};

// Answers why there is none.
std::string awaitFirstEdit(int finished) {
    pollfd ready{.fd = finished, .events = POLLIN, .revents = 0};
    int found = 0;
    while ((found = poll(&ready, 1, firstEditWithinMs)) < 0 && errno == EINTR) {
    }
    if (found == 0) return "the editor finished no edit within " + std::to_string(firstEditWithinMs / 1000) + " s";
    char mark = 0;
    return read(finished, &mark, 1) == 1 ? "" : "the editor ended before it finished an edit";
}

class KilledEditor : public StressTest {
protected:
    // As after any test that has decoded a large picture: the toolkit has started the threads of its pool.
    KilledEditor() { decodePicture(encodePng(Bitmap(512, 512, Pixel{}))); }

    void SetUp() override {
        if (const char* job = std::getenv(editorJob)) editUntilKilled(job);
    }

    // An editor opens a screen on the test's projects and edits until it is killed, at a random moment. Answers how
    // many edits it had finished.
    int killWhileEditing(Job job) {
        int finished[2];
        EXPECT_EQ(pipe2(finished, O_CLOEXEC), 0);
        const useconds_t delay = dice.below(60'000);
        const pid_t editor = startEditor(job, finished[1]);
        close(finished[1]);

        const std::string none = awaitFirstEdit(finished[0]);
        EXPECT_TRUE(none.empty()) << none;
        if (none.empty()) usleep(delay);
        kill(editor, SIGKILL);
        int status = 0;
        waitpid(editor, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the editor ended by itself";

        // Whatever the editor may have left running holds no end of the pipe open for long enough to matter.
        fcntl(finished[0], F_SETFL, O_NONBLOCK);
        int count = none.empty() ? 1 : 0;
        for (char mark = 0; read(finished[0], &mark, 1) == 1;) ++count;
        close(finished[0]);
        funsP::openSettingsStore();
        return count;
    }

    void copyTopObject() {
        const double rowMenuX = contentWidth / 1.11;
        tap({rowMenuX, label("used")->boundsOnStage().centre().y});
        tap(label(app.words[Word::copy]));
    }

private:
    pid_t startEditor(Job job, int finished) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string program = std::filesystem::read_symlink("/proc/self/exe");
        std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
        std::ostringstream description;
        description << editorJob << "=" << static_cast<int>(job.screen) << " " << job.isMonkey << " "
                    << dice.below(1u << 31) << " " << testHost.folder();
        std::string variable = description.str();

        std::vector<char*> arguments{const_cast<char*>(program.c_str()), filter.data(), nullptr};
        std::vector<char*> environment{variable.data()};
        for (char** each = environ; *each; ++each) environment.push_back(*each);
        environment.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, finished, finishedEdits);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t editor = 0;
        EXPECT_EQ(posix_spawn(&editor, program.c_str(), &actions, nullptr, arguments.data(), environment.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return editor;
    }

    [[noreturn]] void editUntilKilled(const char* description) {
        std::istringstream words(description);
        int screen = 0;
        bool isMonkey = false;
        unsigned seed = 0;
        std::string folder;
        words >> screen >> isMonkey >> seed >> std::ws;
        std::getline(words, folder);
        testHost.shareFolder(folder);
        dice = Dice(seed);
        fcntl(finishedEdits, F_SETFD, FD_CLOEXEC);

        switch (static_cast<EditorScreen>(screen)) {
            case EditorScreen::objectList: openObjectList(); break;
            case EditorScreen::objectEditor: openObjectEditor(); break;
            case EditorScreen::projects: open(scene_projects); break;
        }
        Monkey monkey(*this, dice, {putOutside("cat.png", plainPng(8, 8, Color::white()))});
        do {
            isMonkey ? monkey.act() : copyTopObject();
        } while (write(finishedEdits, ".", 1) == 1);
        _exit(EXIT_FAILURE);
    }
};

TEST_P(KilledEditor, LosesAtMostTheEditUnderWay) {
    const auto objectCount = [] { return funsP::readObjects(funsP::sceneFolder(subject, 1)).size(); };
    for (int round = 0; round < 3; ++round) {
        const std::size_t before = objectCount();
        const int finished = killWhileEditing({EditorScreen::objectList, false});
        EXPECT_THAT(objectCount() - before, testing::AnyOf(finished, finished + 1));
        expectProjectsWhole();
    }
}

TEST_P(KilledEditor, LeavesEveryProjectWholeWhateverItWasDoing) {
    for (const EditorScreen screen : {EditorScreen::objectEditor, EditorScreen::objectList, EditorScreen::projects}) {
        killWhileEditing({screen, true});
        expectProjectsWhole();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, KilledEditor, StressTest::seeds(4));

}  // namespace
}  // namespace brimlake

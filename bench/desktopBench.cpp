// Drawing in the real window, and what the editor costs to start and to leave open.

#include <cmath>
#include <thread>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/settings/colors.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "support/ballsOnAFloor.h"
#include "support/projectBuilder.h"
#include "support/window/realWindow.h"
#include "support/window/runningProgram.h"

namespace brimlake {
namespace {

using namespace std::chrono_literals;

void addMovingSprites(int count) {
    const Picture picture = loadPicture(resourceFile("readySprites/star.png"));
    const auto sprites = stage()->add<Group>();
    for (int i = 0; i < count; ++i) {
        const auto sprite = sprites->add<Image>(picture);
        sprite->setSize(48, 48);
        // 37 shares no factor with 720, nor 53 with 1280, so positions repeat only after 11,520
        // sprites, more than are made here. Sprite 20 lands at x 740 % 720 = 20, y 1060.
        sprite->setPosition(i * 37 % 720, i * 53 % 1280);
    }
    timers().every(sprites, frameMs, [sprites] {
        for (const auto& sprite : sprites->children()) {
            sprite->setRotation(sprite->rotation() + 3);
            // Wraps at the bottom, so that the sprites keep moving for as long as the measurement
            // lasts: 1279 becomes 1281, then 1.
            sprite->setY(std::fmod(sprite->y() + 2, 1280));
        }
    });
}

// The editor's window opens in the middle of the display, and the menu is the first thing with a top bar.
void waitForMenu(const UserAccount& user) {
    const double x = VirtualDisplay::width / 2, y = VirtualDisplay::height - 1280 + 5;
    const auto shown = [&] {
        return user.display.screenshot({x, y, x + 1, y + 1}).at(0, 0) == Pixel::from(colors::topBar);
    };
    // The pause between looks adds about 2 ms at most to a measured start, and keeps the polling
    // from taking a core from the editor.
    waitFor("the main menu", shown, [] { std::this_thread::sleep_for(2ms); });
}

// Processor time that all threads of the process have used so far, so only the difference of two
// readings tells about a span. 1 s and 500,000,000 ns give 1500. Throws if the process can no
// longer be read.
double processorMs(int process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("The editor has gone");
    }
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// From the start of the game to the screen that started it, with Backspace pressed after `delay` seconds.
double leavingByBackspaceMs(RealWindow& window, const char* delay) {
    // The result is the median of three and includes the delay itself. With "0.2", a target of
    // 2000 ms leaves about 1800 for noticing the key and ending the game.
    return medianMs(3, [&] {
        bool isBack = false;
        // Deferred to the window's loop, so that xdotool is already running when the game starts;
        // a game that blocks at once could otherwise hold up the launch of the key press.
        timers().after(nullptr, 0, [&] { scene_run_game([&] { isBack = true; }); });
        const ChildProcess user({"xdotool", "sleep", delay, "key", "BackSpace"}, {}, Complaints::shown);
        window.runUntil([&] { return isBack; });
    });
}

}  // namespace

BENCHMARK(drawingSprites) {
    RealWindow window;
    addMovingSprites(2000);
    report("2,000 turning sprites in the window", window.framesPerSecond(), fullFrameRate());
    window.desktop.setFullScreen(true);
    report("2,000 turning sprites, full screen", window.framesPerSecond(), fullFrameRate());
    window.desktop.setFullScreen(false);

    // The first 2,000 must go, or they would be drawn along with the 10,000 counted below.
    stage()->removeChildren();
    addMovingSprites(10000);
    window.run(500);
    report("10,000 moving sprites of one picture", window.drawCallsOfLastFrame(), atMost(1, "draw calls"));
}

BENCHMARK(drawingNothing) {
    RealWindow window;
    stage()->add<Text>("Nothing moves", TextStyle{})->setPosition(360, 640);
    // Lets the frames that the new text itself causes pass before counting begins.
    window.run(1000);
    const long before = window.drawnFrames();
    window.run(2000);
    report("An unchanged screen, two seconds", window.drawnFrames() - before, atMost(0, "frames"));
}

BENCHMARK(leavingAStuckGame) {
    RealWindow window;
    const ProjectBuilder project;
    project.background().script({block("start"), block("runLua", {text("while true do end")})});
    window.drawFrame();
    report("Starting an endless script and leaving it by Backspace", leavingByBackspaceMs(window, "0.2"),
           atMost(2000, "ms"));
}

BENCHMARK(leavingAPileOfBodies) {
    RealWindow window;
    const ProjectBuilder project;
    project.object("Box").image("box").script({block("start"), block("addBody", {pick("typeBody", "dynamic")}),
                                               block("repeat", {num(3000)}), block("clone", {pick("objects")}),
                                               block("endFor")});
    window.drawFrame();
    report("Making 3,000 bodies at one spot and leaving by Backspace", leavingByBackspaceMs(window, "0.2"),
           atMost(2000, "ms"));
}

BENCHMARK(leavingALongPhysicsStep) {
    RealWindow window;
    const ProjectBuilder project;
    project.background().script(ballsOnAFloor());
    window.drawFrame();
    constexpr double pressedAfterMs = 3000;
    // The wait before the press is taken off here, unlike above: a median of 3,400 ms is reported
    // as 400.
    report("Leaving 30,000 balls on a floor by Backspace, after the press",
           leavingByBackspaceMs(window, "3") - pressedAfterMs, atMost(2000, "ms"));
}

BENCHMARK(startingTheEditor) {
    const UserAccount user;
    std::optional<RunningProgram> editor;
    const auto start = [&] {
        // The old editor has to be gone before the clock starts. Its menu would satisfy
        // waitForMenu at once, and emplace would otherwise count its shutdown as part of the
        // start.
        editor.reset();
        std::this_thread::sleep_for(200ms);
        return elapsedMs([&] {
            editor.emplace(user, builtProgram("brimlake"));
            waitForMenu(user);
        });
    };
    // Has to come first and can be taken only once: later starts use the same account, with
    // whatever this one cached there.
    report("The very first start to the main menu, no shaders cached", start(), atMost(600, "ms"));
    // The last of the seven editors stays open, and the memory and idle figures below are read
    // from it.
    report("Start to the main menu", medianOf(7, start), atMost(600, "ms"));
    std::this_thread::sleep_for(1s);
    report("Memory at the main menu", residentMiB(editor->processId()), atMost(180, "MiB"));

    const double before = processorMs(editor->processId());
    const double idleMs = elapsedMs([] { std::this_thread::sleep_for(5s); });
    // Divided by the time that really passed, since a sleep may overrun. 50 ms of processor time
    // in 5,000 ms is 1 %.
    report("An idle editor", 100 * (processorMs(editor->processId()) - before) / idleMs, atMost(2, "% of a core"));
}

}  // namespace brimlake

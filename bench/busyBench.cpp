// How long the window stops while slow work runs in the background: packing a large project, and decoding a long
// sound on its first play in a game.

#include <QFileDialog>
#include <chrono>
#include <cstring>
#include <random>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/settings/settings.h"
#include "brimlake/ui/screens.h"
#include "platform/background.h"
#include "platform/desktop/stageWindow.h"
#include "platform/display/group.h"
#include "platform/display/text.h"
#include "platform/storage/disk.h"
#include "support/projectBuilder.h"
#include "support/window/realWindow.h"
#include "support/window/virtualDisplay.h"
#include "words/browser.h"

namespace brimlake {
namespace {

using Clock = std::chrono::steady_clock;

// The longest time between two steps of the engine, that is the longest that the window stood still.
class LongestFrame {
public:
    LongestFrame()
        : steps_(engine().simulation.listen([this] {
              const auto now = Clock::now();
              if (last_) longest_ = std::max(longest_, now - *last_);
              last_ = now;
          })) {}

    double ms() const { return std::chrono::duration<double, std::milli>(longest_).count(); }

private:
    std::optional<Clock::time_point> last_;
    Clock::duration longest_{};
    Subscription steps_;
};

// Media as a camera makes them: nothing in them packs smaller.
std::string noise(std::size_t bytes, unsigned seed) {
    std::mt19937_64 random(seed);
    std::string content(bytes, '\0');
    for (std::size_t at = 0; at + sizeof(std::uint64_t) <= bytes; at += sizeof(std::uint64_t)) {
        const std::uint64_t word = random();
        std::memcpy(content.data() + at, &word, sizeof word);
    }
    return content;
}

void openOnNextFrame(Action open) {
    timers().after(nullptr, 0, std::move(open));
}

const Text* findText(const DisplayObject& object, const std::string& text) {
    if (const auto* label = dynamic_cast<const Text*>(&object); label && label->text() == text) return label;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) {
            if (const Text* found = findText(*child, text)) return found;
        }
    }
    return nullptr;
}

Point onDisplay(RealWindow& window, Point onStage) {
    const QRect box = window.desktop.window().geometry();
    return stage()->letterbox({1.0 * box.width(), 1.0 * box.height()}).map(onStage) +
           Point{1.0 * box.x(), 1.0 * box.y()};
}

// The window goes on meanwhile.
void xdotool(RealWindow& window, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess user(command, {}, Complaints::shown);
    window.runUntil([&] { return user.exitStatus().has_value(); });
}

// With the real mouse, in the middle of the label, after wheeling it into view.
void clickOn(RealWindow& window, const std::string& text) {
    const Text* label = findText(*stage(), text);
    if (!label) throw std::runtime_error("Nothing on the screen says " + text);
    const auto [width, height] = stage()->contentSize();
    const Point middle = onDisplay(window, {width / 2, height / 2});
    for (int turn = 0; turn < 100 && label->boundsOnStage().bottom > height; ++turn) {
        xdotool(window, {"mousemove", std::to_string(middle.x), std::to_string(middle.y), "click", "5"});
        window.run(100);
    }
    // A tap only stops a list that still moves.
    window.run(1000);
    const Point target = onDisplay(window, label->boundsOnStage().centre());
    xdotool(window, {"mousemove", std::to_string(target.x), std::to_string(target.y), "click", "1"});
}

// Background work is done in order, so this comes once all that was given before it is over.
void runUntilBackgroundIsIdle(RealWindow& window) {
    bool isIdle = false;
    inBackground([] {}, [&] { isIdle = true; });
    window.runUntil([&] { return isIdle; });
}

std::string threeMinuteMp3(const ScratchFolder& folder) {
    const std::string file = folder / "long.mp3";
    ChildProcess encoder(
        {"ffmpeg", "-loglevel", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=180", "-b:a", "192k", file},
        {}, Complaints::shown);
    encoder.waitForExit();
    return disk::readWhole(file);
}

}  // namespace

BENCHMARK(exportingALargeProject) {
    RealWindow window;
    const ProjectBuilder project("Large");
    constexpr std::size_t videoBytes = std::size_t{256} << 20;
    for (unsigned video = 0; video < 4; ++video) {
        project.background().video("film " + std::to_string(video), noise(videoBytes, video));
    }
    openOnNextFrame([&] { scene_options(project.folder, "Large"); });
    window.drawFrame();
    window.run(500);

    const LongestFrame frames;
    clickOn(window, app.words[Word::exportProject]);
    // The save dialog opens once the archive is complete.
    const auto saveDialog = [&] { return window.desktop.window().findChild<QFileDialog*>(); };
    window.runUntil([&] { return saveDialog() && saveDialog()->isVisible(); });
    const std::string saved = window.folder / "Large.brim";
    saveDialog()->selectFile(QString::fromStdString(saved));
    // As the user's Save would.
    static_cast<QDialog*>(saveDialog())->accept();
    window.runUntil([&] { return disk::isFile(saved); });
    window.run(500);
    report("The longest frame while a 1 GiB project is exported", frames.ms(), atMost(50, "ms"));
}

BENCHMARK(playingALongSound) {
    RealWindow window;
    const ScratchFolder media;
    const ProjectBuilder project;
    project.background()
        .sound("song", threeMinuteMp3(media))
        .script({block("start"), block("wait", {num(1)}), block("playSound", {pick("sounds", 1)})});
    window.drawFrame();
    openOnNextFrame([] { scene_run_game([] {}); });
    // Starting a game is not what is measured: the sound is first played a second after that.
    window.run(500);

    const LongestFrame frames;
    window.run(600);
    runUntilBackgroundIsIdle(window);
    window.run(500);
    report("The longest frame while a game first plays a 3-minute MP3", frames.ms(), atMost(50, "ms"));
}

}  // namespace brimlake

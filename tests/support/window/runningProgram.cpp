/*
 * Starts a built program inside a user's virtual display and operates its window from outside
 * through xdotool. Stage points given by a test pass through toDisplay, which reads the window's
 * present place, and end as clicks or pixels on the display. Waits go through waitUntil, which
 * also notices that the process has ended and leaves a picture of the screen. The main window is
 * looked up once and kept, so that a second window of the same process can be told from it as a
 * dialog. Keys go to whichever window has the focus, hence the waits for the focus before typing.
 */
#include "support/window/runningProgram.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

namespace brimlake {
namespace {

// merge adds only keys that are not there yet, so the order is the priority: the caller's changes
// win over the display's settings, and those over the home folders.
Environment environmentOf(const UserAccount& user, Environment changes) {
    changes.merge(user.display.environment());
    changes.merge(Environment{{"HOME", user.home.path()},
                              {"XDG_DATA_HOME", user.data("")},
                              {"XDG_CONFIG_HOME", user.home / ".config"},
                              {"XDG_CACHE_HOME", user.home / ".cache"}});
    return changes;
}

}  // namespace

std::string builtProgram(const std::string& name) {
    return BUILT_PROGRAMS "/" + name;
}

// display_ is a reference into the user, so the account must outlive the program.
RunningProgram::RunningProgram(const UserAccount& user, const std::string& executable, Environment changes,
                               Complaints complaints)
    : display_(user.display), process_({executable}, environmentOf(user, std::move(changes)), complaints) {}

std::vector<std::string> RunningProgram::visibleWindows() const {
    // With --all a window must meet both conditions, being visible and belonging to this process.
    // No match gives an empty list.
    return display_.xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(processId())});
}

// Takes the first visible window of the process and keeps its id for good, so the first call
// belongs before a dialog is open. Later calls return at once, even while a dialog has the focus.
const std::string& RunningProgram::window() {
    if (!window_.empty()) return window_;
    std::vector<std::string> windows;
    waitUntil("the window", [&] { return !(windows = visibleWindows()).empty(); });
    window_ = windows.front();
    waitForKeyboardIn(window_);
    return window_;
}

void RunningProgram::waitForKeyboardIn(const std::string& window) {
    // With -f xdotool names the very window that has the focus and does not look for a parent that
    // seems more like a top-level one.
    waitUntil("the keyboard focus", [&] { return display_.xdotool({"getwindowfocus", "-f"}) == std::vector{window}; });
}

std::string RunningProgram::title() {
    return display_.xdotool({"getwindowname", window()}).at(0);
}

Box RunningProgram::windowBox() {
    std::map<std::string, double> values;
    for (const std::string& line : display_.xdotool({"getwindowgeometry", "--shell", window()})) {
        const std::size_t sign = line.find('=');
        // The --shell form prints lines such as X=100, Y=20, WIDTH=720 and HEIGHT=1280, which
        // become the box {100, 20, 820, 1300}.
        values[line.substr(0, sign)] = std::stod(line.substr(sign + 1));
    }
    return {values["X"], values["Y"], values["X"] + values["WIDTH"], values["Y"] + values["HEIGHT"]};
}

// The geometry is asked for on each call, so a window that was moved or resized is still hit. The
// orientation must match the program's stage, or the letterbox is worked out for the wrong shape.
Point RunningProgram::toDisplay(Point onStage) {
    const Box box = windowBox();
    const Stage model(orientation == Orientation::portrait ? Size{720, 1280} : Size{1280, 720});
    return model.letterbox({box.width(), box.height()}).map(onStage) + Point{box.left, box.top};
}

void RunningProgram::click(Point onStage) {
    display_.click(toDisplay(onStage));
}

void RunningProgram::wheelDown(Point onStage) {
    display_.click(toDisplay(onStage), MouseButton::wheelDown);
}

void RunningProgram::pressKey(const std::string& name) {
    // Called only for its wait. The key itself goes to the focus, which is how the dialog methods
    // reach the dialog.
    window();
    display_.pressKey(name);
}

void RunningProgram::type(const std::string& text) {
    window();
    display_.type(text);
}

std::vector<std::string> RunningProgram::otherWindows() {
    std::vector<std::string> others = visibleWindows();
    std::erase(others, window());
    return others;
}

std::string RunningProgram::fileDialog() {
    std::vector<std::string> others;
    waitUntil("the file dialog", [&] { return !(others = otherWindows()).empty(); });
    waitForKeyboardIn(others.front());
    return others.front();
}

void RunningProgram::answerFileDialog(const std::string& path) {
    fileDialog();
    // Selects the name that the dialog may suggest, so that the typed path replaces it. The line
    // break after the path is sent as Return and accepts it.
    pressKey("ctrl+a");
    type(path + "\n");
    waitForFileDialogToClose();
}

void RunningProgram::cancelFileDialog() {
    fileDialog();
    pressKey("Escape");
    waitForFileDialogToClose();
}

void RunningProgram::waitForFileDialogToClose() {
    waitUntil("the file dialog to close", [&] { return otherWindows().empty(); });
    // Keys sent before the focus is back would not reach the main window.
    waitForKeyboardIn(window());
}

std::string RunningProgram::fileDialogTitle() {
    return display_.xdotool({"getwindowname", fileDialog()}).at(0);
}

Bitmap RunningProgram::screenshot() {
    return display_.screenshot(windowBox());
}

Pixel RunningProgram::pixelAt(Point onStage) {
    const Point at = toDisplay(onStage);
    // A screenshot needs whole pixels: the point (100.7, 50.2) reads the area {100, 50, 101, 51}.
    const Point corner{std::floor(at.x), std::floor(at.y)};
    return display_.screenshot({corner.x, corner.y, corner.x + 1, corner.y + 1}).at(0, 0);
}

void RunningProgram::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    try {
        waitFor(what, [&] {
            // Read before the condition is tested. A program may fulfil the condition and end
            // right after; with the status read later, that success would be reported as an early
            // end.
            const std::optional<int> status = process_.exitStatus();
            if (condition()) return true;
            if (status) throw std::runtime_error(fmt::format("The program ended with {} before {}", *status, what));
            return false;
        });
    } catch (const std::runtime_error& failure) {
        // Each failure overwrites the same picture.
        const std::string picture = builtProgram("lastFailure.png");
        std::ofstream(picture, std::ios::binary)
            << encodePng(display_.screenshot({0, 0, VirtualDisplay::width, VirtualDisplay::height}));
        throw std::runtime_error(fmt::format("{}; see {}", failure.what(), picture));
    }
}

void RunningProgram::waitForColor(Point onStage, Color color) {
    waitUntil(fmt::format("a colour at ({}, {})", onStage.x, onStage.y),
              [&] { return pixelAt(onStage) == Pixel::from(color); });
}

int RunningProgram::waitForExit() {
    // The condition is tested before an early end is reported, so here the end counts as success.
    waitUntil("the program's end", [&] { return process_.exitStatus().has_value(); });
    return *process_.exitStatus();
}

}  // namespace brimlake

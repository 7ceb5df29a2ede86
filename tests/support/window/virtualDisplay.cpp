/*
 * Runs an Xvfb server for the tests and acts on it in two ways. Input is sent by short-lived
 * xdotool processes that get the display's name through their environment, while pictures are read
 * straight from the file in which the server keeps its screen. The server's folder must exist
 * before the server starts and stay until it has stopped, which the order of the members ensures.
 */
#include "support/window/virtualDisplay.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <thread>

namespace brimlake {
namespace {

using namespace std::chrono_literals;

// The server keeps its screen in a file that ends with the pixels, four bytes each: blue, green, red and a spare.
constexpr int bytesPerPixel = 4;

std::string whole(double value) {
    return std::to_string(std::lround(value));
}

}  // namespace

// With -displayfd 1 the server picks a free display number and prints it once it is ready, so
// reading that line is also the wait for the start. Without -noreset it would reset whenever its
// last client leaves, and every xdotool call is such a client.
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
               folder_.path(), "-nolisten", "tcp", "-noreset", "-nocursor"},
              {}, Complaints::dropped),
      name_(":" + server_.readLine()) {
    if (name_ == ":") throw std::runtime_error("Xvfb did not start");
}

Environment VirtualDisplay::environment() const {
    return {{"DISPLAY", name_},           {"QT_QPA_PLATFORM", "xcb"},          {"QT_QPA_PLATFORMTHEME", "none"},
            {"SDL_AUDIODRIVER", "dummy"}, {"XDG_RUNTIME_DIR", folder_.path()}, {"LC_ALL", "C.UTF-8"}};
}

void VirtualDisplay::useInThisProcess() const {
    for (const auto& [name, value] : environment()) setenv(name.c_str(), value.c_str(), 1);
}

std::vector<std::string> VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, environment(), Complaints::dropped);
    std::vector<std::string> lines;
    // An empty line stands for the end of the output, so a blank line in an answer also ends the
    // list.
    for (std::string line; !(line = tool.readLine()).empty();) lines.push_back(line);
    tool.waitForExit();
    return lines;
}

void VirtualDisplay::click(Point pixel, MouseButton button) const {
    // Moving and clicking are one command, so the pointer is in place before the button goes down.
    xdotool({"mousemove", whole(pixel.x), whole(pixel.y), "click", "--delay", "0", whole(static_cast<int>(button))});
}

void VirtualDisplay::doubleClick(Point pixel) const {
    // Well within the toolkit's interval for a double click.
    constexpr const char* betweenClicksMs = "30";
    xdotool({"mousemove", whole(pixel.x), whole(pixel.y), "click", "--repeat", "2", "--delay", betweenClicksMs, "1"});
}

void VirtualDisplay::drag(Point from, Point to) const {
    xdotool({"mousemove", whole(from.x), whole(from.y), "mousedown", "1", "mousemove", whole(to.x), whole(to.y),
             "mouseup", "1"});
}

Bitmap VirtualDisplay::screenshot(const Box& area) const {
    std::ifstream screen(folder_ / "Xvfb_screen0", std::ios::binary);
    Bitmap picture(static_cast<int>(area.width()), static_cast<int>(area.height()));
    for (int y = 0; y < picture.height(); ++y) {
        // Counted back from the end, so the length of the header does not matter. For an area at
        // left 10 and top 20, row 0 starts (1320 - 20) * 1280 - 10 = 1663990 pixels before the
        // end. The area must lie within the screen.
        const auto pixelsToEnd = static_cast<std::streamoff>((height - area.top - y) * width - area.left);
        screen.seekg(-pixelsToEnd * bytesPerPixel, std::ios::end);
        screen.read(reinterpret_cast<char*>(&picture.at(0, y)), picture.width() * bytesPerPixel);
        for (int x = 0; x < picture.width(); ++x) {
            Pixel& pixel = picture.at(x, y);
            // The file's blue was read into red and its red into blue. The bytes 10, 20, 30 and a
            // spare become red 30, green 20, blue 10, and the spare becomes full opacity.
            pixel = {pixel.blue, pixel.green, pixel.red, 255};
        }
    }
    return picture;
}

void waitFor(const std::string& what, const std::function<bool()>& condition, const std::function<void()>& pause) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // The condition is asked before the clock is looked at, so it gets at least one chance even
    // after a long pause.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain for " + what);
        pause ? pause() : std::this_thread::sleep_for(10ms);
    }
}

}  // namespace brimlake

// Runs an engine on the tests' host and uses it as a person would. It needs no test framework, so benchmarks use it
// too.
#pragma once

#include <string>

#include "platform/engine.h"
#include "support/testHost.h"

namespace brimlake {

class Image;
class Text;
class TextInput;

// A point on the stage, or the centre of an object.
struct Spot {
    Spot(Point point) : point(point) {}
    Spot(double x, double y) : point{x, y} {}
    template <typename Object>
    Spot(const Ref<Object>& object) : point(object->boundsOnStage().centre()) {}

    Point point;
};

// A finger that is down. Each step lets a frame pass.
class Finger {
public:
    Finger& moveTo(Spot spot, int steps = 1);
    Finger& dragBy(double dx, double dy, int steps = 8) { return moveTo(at_ + Point{dx, dy}, steps); }
    Finger& hold(double ms);
    void release();

private:
    friend class Driver;
    Finger(class Driver& driver, int id, Point at) : driver_(driver), id_(id), at_(at) {}

    Driver& driver_;
    int id_;
    Point at_;
};

class Driver {
public:
    Driver();
    virtual ~Driver();

    TestHost testHost;
    // What reached the engine's error handler, as `what()` texts.
    std::vector<std::string> failures;

    // Starts a new engine on the same host and folders, as a restart of the application would.
    void restartEngine();

    void frames(int count);
    void wait(double ms);
    // Long enough for every fade and slide to end, and for a dialog that has just opened to take touches.
    void settle() { wait(600); }

    Finger press(Spot spot);
    Finger longPress(Spot spot);
    // Presses, releases and settles.
    void tap(Spot spot);
    // Two quick clicks on one spot, which the host judges to be a double click, and then settles.
    void doubleClick(Spot spot);
    // Down, a frame, up, a frame.
    void pressKey(const std::string& name);
    // Into the focused text input, replacing its selection.
    void type(const std::string& text);

    // Shown objects in drawing order, whether or not they are scrolled out of view.
    static std::vector<Ref<DisplayObject>> shownObjects();
    template <typename Object>
    static std::vector<Ref<Object>> shown() {
        std::vector<Ref<Object>> found;
        for (const auto& object : shownObjects()) {
            if (auto match = std::dynamic_pointer_cast<Object>(object)) found.push_back(std::move(match));
        }
        return found;
    }
    static std::vector<std::string> shownTexts();
    static bool shows(const std::string& text);
    // The topmost shown text with this wording, or image of this file. These throw, listing what is there, if none is.
    static Ref<Text> label(const std::string& text);
    static Ref<Image> icon(const std::string& path);
    // Scrolls the object's scroll views until it is in sight.
    static Spot inView(const Ref<DisplayObject>& object);

    // The frame as the window would show it, one pixel a unit.
    static Bitmap screenshot();
    static void saveScreenshot(const std::string& absolutePath);

private:
    Finger pressAs(Spot spot, const std::function<void(int id, Point point)>& begin);

    std::unique_ptr<Engine> engine_;
    Subscription failureLog_;
    int nextFinger_ = 1;
};

}  // namespace brimlake

/*
 * Turns a person's gestures into engine input on a stepped clock, and reads the stage back to find
 * what to touch. Presses, moves, releases, keys and waits all end in `frames`, which advances the
 * clock, so a test decides how much time passes between inputs. A press hands out a `Finger` that
 * carries its own id and last position for the touches that follow. The lookups go over one
 * flattened list of visible objects.
 */
#include "support/driver.h"

#include <fstream>

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/widgets/scrollView.h"
#include "platform/widgets/textInput.h"

namespace brimlake {

namespace {

// Pre-order: a group comes before its children and siblings keep their order. Skipping a hidden or
// fully transparent child also drops everything inside it.
void collectShown(const Group& group, std::vector<Ref<DisplayObject>>& found) {
    for (const auto& child : group.children()) {
        if (!child->isVisible() || child->alpha() == 0) continue;
        found.push_back(child);
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) collectShown(*inner, found);
    }
}

template <typename Object, typename NameOf>
Ref<Object> topmostNamed(const std::string& wanted, NameOf nameOf) {
    std::string others;
    const auto objects = Driver::shown<Object>();
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (nameOf(**object) == wanted) return *object;
        others += " \"" + nameOf(**object) + "\"";
    }
    throw std::logic_error("the screen does not show \"" + wanted + "\" but:" + others);
}

// A native control takes the press that lands on it, unless something covers it.
Ref<TextInput> textInputAt(Point point) {
    Ref<TextInput> found;
    for (const auto& object : Driver::shownObjects()) {
        const auto field = std::dynamic_pointer_cast<TextInput>(object);
        // A field under the point is taken, and a later object there that listens for touches sets
        // `found` back to null, because `field` is null for it. An object without touch listeners
        // covers nothing.
        if ((field || (found && object->hasTouchListeners())) && object->boundsOnStage().contains(point)) found = field;
    }
    return found;
}

}  // namespace

Finger& Finger::moveTo(Spot spot, int steps) {
    const Point from = at_;
    for (int step = 1; step <= steps; ++step) {
        // Measured from the start, not from the last step, so rounding does not add up: from x 0
        // to 100 in 4 steps gives 25, 50, 75 and 100.
        at_ = from + (spot.point - from) * (double(step) / steps);
        input().touch(TouchPhase::moved, id_, at_);
        driver_.frames(1);
    }
    return *this;
}

Finger& Finger::hold(double ms) {
    driver_.wait(ms);
    return *this;
}

void Finger::release() {
    input().touch(TouchPhase::ended, id_, at_);
    driver_.frames(1);
}

Driver::Driver() {
    restartEngine();
}

Driver::~Driver() = default;

void Driver::restartEngine() {
    // Destroys the old engine before the new one is built; the assignment alone would have both
    // alive for a moment. `failures` is kept, so it also holds errors from before a restart.
    engine_.reset();
    engine_ = std::make_unique<Engine>(testHost);
    failureLog_ =
        engine_->failures.listen([this](const std::exception& failure) { failures.push_back(failure.what()); });
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        testHost.clock += frameMs;
        testHost.answerPending();
        engine_->frame();
    }
}

void Driver::wait(double ms) {
    // Rounds up to whole frames. The small subtraction keeps a quotient such as 36.0000000001 at
    // 36 frames, while 36.2 still gives 37.
    frames(static_cast<int>(std::ceil(ms / frameMs - 1e-6)));
}

Finger Driver::press(Spot spot) {
    return pressAs(spot, [](int id, Point point) { input().touch(TouchPhase::began, id, point); });
}

// `begin` is what tells a plain press from a second click. On a text input it is not called: the
// field gets the focus instead, though the finger's later moves and release still send touches.
Finger Driver::pressAs(Spot spot, const std::function<void(int id, Point point)>& begin) {
    const Finger finger(*this, nextFinger_++, spot.point);
    if (const auto field = textInputAt(spot.point)) {
        field->focus();
    } else {
        begin(finger.id_, spot.point);
    }
    frames(1);
    return finger;
}

Finger Driver::longPress(Spot spot) {
    return press(spot).hold(300);
}

void Driver::tap(Spot spot) {
    press(spot).release();
    settle();
}

void Driver::doubleClick(Spot spot) {
    press(spot).release();
    pressAs(spot, [](int id, Point point) { input().secondClick(id, point); }).release();
    settle();
}

void Driver::pressKey(const std::string& name) {
    for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up}) {
        input().key({phase, name});
        frames(1);
    }
}

void Driver::type(const std::string& text) {
    testHost.typeText(text);
    frames(1);
}

std::vector<Ref<DisplayObject>> Driver::shownObjects() {
    std::vector<Ref<DisplayObject>> found;
    collectShown(*stage(), found);
    return found;
}

std::vector<std::string> Driver::shownTexts() {
    std::vector<std::string> texts;
    for (const auto& text : shown<Text>()) texts.push_back(text->text());
    return texts;
}

bool Driver::shows(const std::string& text) {
    return std::ranges::count(shownTexts(), text) > 0;
}

Ref<Text> Driver::label(const std::string& text) {
    return topmostNamed<Text>(text, [](const Text& each) { return each.text(); });
}

Ref<Image> Driver::icon(const std::string& path) {
    return topmostNamed<Image>(path, [](const Image& each) { return each.file().path; });
}

Spot Driver::inView(const Ref<DisplayObject>& object) {
    for (Group* above = object->parent(); above; above = above->parent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (!view) continue;
        const Box frame = view->boundsOnStage();
        const Point centre = object->boundsOnStage().centre();
        const Point shift = frame.centre() - centre;
        const bool isBeside = centre.x < frame.left || centre.x > frame.right;
        // Scrolls along one axis to bring the object's centre to the middle of the view. With the
        // view's centre at y 100 and the object's at 500, an offset of 0 becomes -400.
        if (!frame.contains(centre)) view->scrollTo(view->offset() + (isBeside ? shift.x : shift.y));
    }
    return object;
}

Bitmap Driver::screenshot() {
    const Size size = stage()->contentSize();
    return stage()->capture(*stage(), {0, 0, size.width, size.height}, stage()->background());
}

void Driver::saveScreenshot(const std::string& absolutePath) {
    std::ofstream(absolutePath, std::ios::binary) << encodePng(screenshot());
}

}  // namespace brimlake

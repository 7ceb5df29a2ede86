/*
 * Makes each step on the real editor and on the shadow, then waits until the two pictures agree.
 * Positions come from the shadow alone: wheelTo brings a target into view and Spot tells where to
 * click, so both must show the same screen before a step begins. waitForSameScreen ends a step and
 * keeps the two together, while clickWithoutWaiting leaves that last wait to its caller.
 */
#include "desktop/shadowedEditor.h"

#include <fstream>

#include "brimlake/settings/settings.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/widgets/textInput.h"
#include "startUp.h"
#include "support/window/pictureMatch.h"

namespace brimlake {
namespace {

// The two are drawn by different means, so edges differ a little.
constexpr int colorTolerance = 4;
constexpr double pixelsAllowedToDiffer = 0.0002;
constexpr double wheelNotch = 120;

// The shadow has only stand-ins for text fields.
Bitmap withoutTextFields(Bitmap picture) {
    const Box whole{0, 0, 1.0 * picture.width(), 1.0 * picture.height()};
    for (const auto& field : Driver::shown<TextInput>()) {
        // A field at the edge, once grown by 1, would reach past the picture; the cut to whole
        // keeps at() within range.
        const Box box = field->boundsOnStage().grownBy(1).intersected(whole);
        for (int y = static_cast<int>(box.top); y < box.bottom; ++y) {
            for (int x = static_cast<int>(box.left); x < box.right; ++x) picture.at(x, y) = {};
        }
    }
    return picture;
}

}  // namespace

void ShadowedEditor::start() {
    editor.emplace(user, builtProgram("brimlake"));
    shadow_.restartEngine();
    startUp();
    waitForSameScreen("the start");
}

void ShadowedEditor::waitForSameScreen(const std::string& step) {
    shadow_.settle();
    if (!shadow_.failures.empty()) throw std::runtime_error(step + " failed: " + shadow_.failures.front());
    // The shadow takes no input during the wait, so one expected picture serves for every try.
    // Both pictures are blanked where the shadow has its fields.
    const Bitmap expected = withoutTextFields(Driver::screenshot());
    try {
        editor->waitUntil("the screen after " + step, [&] {
            return differingShare(withoutTextFields(editor->screenshot()), expected, colorTolerance) <
                   pixelsAllowedToDiffer;
        });
    } catch (const std::runtime_error& failure) {
        const std::string picture = builtProgram("lastExpected.png");
        Driver::saveScreenshot(picture);
        throw std::runtime_error(std::string(failure.what()) + " beside " + picture);
    }
}

void ShadowedEditor::wheelTo(const Ref<DisplayObject>& target) {
    const Point middle{CENTER_X, CENTER_Y};
    while (Spot(target).point.y > contentHeight) {
        const double before = Spot(target).point.y;
        editor->wheelDown(middle);
        input().wheel(middle, -wheelNotch);
        waitForSameScreen("a turn of the wheel");
        // A list at its end no longer moves, and without this check the loop would never end.
        if (Spot(target).point.y == before) throw std::runtime_error("The wheel does not reach the target");
    }
}

void ShadowedEditor::clickWithoutWaiting(const Ref<DisplayObject>& target) {
    wheelTo(target);
    // Spot is asked after the wheel has moved the target and before the shadow's tap, which may
    // take it off the stage.
    editor->click(Spot(target).point);
    shadow_.tap(target);
}

void ShadowedEditor::click(const Ref<DisplayObject>& target) {
    clickWithoutWaiting(target);
    // app.scene is read after the tap, so a failure names the scene that the click led to.
    waitForSameScreen("a click that leads to " + app.scene);
}

void ShadowedEditor::click(const std::string& label) {
    clickWithoutWaiting(Driver::label(label));
    waitForSameScreen("a click on " + label);
}

void ShadowedEditor::click(WordId label) {
    click(std::string(app.words[label]));
}

void ShadowedEditor::openTopMenu() {
    auto icons = Driver::shown<Image>();
    std::erase_if(icons, [](const auto& image) { return image->file().path != "images/menu.png"; });
    click(std::ranges::min(icons, {}, [](const auto& icon) { return Spot(icon).point.y; }));
}

void ShadowedEditor::type(const std::string& text) {
    editor->type(text);
    shadow_.type(text);
    waitForSameScreen("typing " + text);
}

void ShadowedEditor::back() {
    editor->pressKey("BackSpace");
    shadow_.pressKey(keys::deleteBack);
    waitForSameScreen("Backspace");
}

void ShadowedEditor::enter() {
    editor->pressKey("Return");
    shadow_.pressKey(keys::enter);
    waitForSameScreen("Enter");
}

void ShadowedEditor::clickAndOpen(const std::string& label, const std::string& path) {
    // The answer for the shadow lies ready before its tap, while the real dialog can be answered
    // only once the click has opened it.
    shadow_.testHost.filesToPick = {path};
    clickWithoutWaiting(Driver::label(label));
    editor->answerFileDialog(path);
    waitForSameScreen("opening " + path);
}

void ShadowedEditor::clickAndSave(const std::string& label, const std::string& path) {
    // The shadow saves elsewhere, so that path comes into being only through the real editor. It
    // must not exist beforehand, or the wait for it ends at once.
    shadow_.testHost.placesToSave = {shadow_.testHost.outside("saved")};
    clickWithoutWaiting(Driver::label(label));
    editor->answerFileDialog(path);
    editor->waitUntil(path, [&] { return std::filesystem::exists(path); });
    waitForSameScreen("saving " + path);
}

std::string ShadowedEditor::storedFile(const std::string& path) const {
    std::ifstream file(user.data("brimlake/documents/" + path), std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

}  // namespace brimlake

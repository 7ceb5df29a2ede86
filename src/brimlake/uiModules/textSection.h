// The parts of a form: a text box under its header, the line that ends a section, and a wide coloured button.
#pragma once

#include "brimlake/uiModules/wording.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/widgets/scrollView.h"
#include "platform/widgets/textInput.h"

namespace brimlake {

struct TextSection {
    Ref<Text> header;
    Ref<TextInput> box;

    // The box's bottom edge.
    double bottom() const { return box->boundsInParent().bottom; }
};

// Keeps a text box as many lines high as its text takes, wrapped ones included, up to `mostLines`; beyond them the box
// scrolls. It never becomes lower than it was made, for `lines` lines.
class GrowingLines {
public:
    static constexpr int mostLines = 6;

    explicit GrowingLines(const TextInput& box, int lines = 1) : madeHeight_(box.height()), lines_(lines) {}

    // Call it after every edit. Answers how much taller the box has become, below 0 when it has shrunk.
    double fit(TextInput& box);

private:
    double madeHeight_;
    int lines_;
};

// From `top` downwards, centred across the screen.
TextSection addTextSection(Group& parent, double top, const Wording& header, const std::string& text, int lines = 1);

// Across the whole screen, centred on `y`.
Ref<Rect> addSeparator(Group& parent, double y, double thickness);

// Centred across the screen and on `y`. Answers the button's ground, which takes the touches.
Ref<Rect> addWideButton(Group& parent, double y, const Wording& label, Color color);

// The feedback of a pressable ground that changes its colour.
std::function<void(bool)> recolouring(const Ref<Rect>& ground, Color pressedColor);

}  // namespace brimlake

/*
 * Builds the parts of a form and fits a text box to its lines. Sizes are mostly fractions of
 * contentWidth, and parts are placed by the y they are given, so a caller can stack them by
 * passing on the bottom of the last one.
 */
#include "brimlake/uiModules/textSection.h"

#include "brimlake/uiModules/createTextField.h"

namespace brimlake {

double GrowingLines::fit(TextInput& box) {
    const int needed = std::min(box.lineCount(), mostLines);
    // Going from 7 lines to 8 changes nothing, since both count as 6.
    if (needed == lines_) return 0;
    lines_ = needed;
    const double before = box.height();
    box.setHeight(std::max(madeHeight_, box.heightFor(lines_)));
    return box.height() - before;
}

TextSection addTextSection(Group& parent, double top, const Wording& header, const std::string& text, int lines) {
    const double width = contentWidth / 1.2;
    const TextSection section{
        parent.add<Text>(header.text, TextStyle{.size = app.fontSize2, .width = width}),
        parent.add<TextInput>(width, lines * contentWidth / 12, Lines::multiple, editorTextLook())};
    section.header->setAnchor(0.5, 0);
    section.header->setPosition(CENTER_X, top + contentWidth / 25);
    section.box->setAnchor(0.5, 0);
    // Hangs from the header's measured bottom, because a long header may wrap to several lines.
    section.box->setPosition(CENTER_X, section.header->boundsInParent().bottom + contentWidth / 70);
    section.box->setText(text);
    return section;
}

Ref<Rect> addSeparator(Group& parent, double y, double thickness) {
    const auto line = parent.add<Rect>(contentWidth, thickness, Color::white().withAlpha(0.25));
    line->setPosition(CENTER_X, y);
    return line;
}

Ref<Rect> addWideButton(Group& parent, double y, const Wording& label, Color color) {
    const auto ground = parent.add<RoundedRect>(contentWidth / 1.5, contentWidth / 8.5, app.roundedRect, color);
    ground->setPosition(CENTER_X, y);
    parent.add<Text>(label.text, TextStyle{.size = app.fontSize1})->setPosition(CENTER_X, y);
    return ground;
}

std::function<void(bool)> recolouring(const Ref<Rect>& ground, Color pressedColor) {
    // Holds a plain pointer, so the function must not be called once the ground is gone. The
    // resting colour is read now: a fill set later is overwritten at the next release.
    return [ground = ground.get(), resting = ground->fill(), pressedColor](bool pressed) {
        ground->setFill(pressed ? pressedColor : resting);
    };
}

}  // namespace brimlake

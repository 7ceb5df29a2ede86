#include "platform/widgets/textInput.h"

#include <utility>

#include "platform/core/strings.h"
#include "platform/core/utf8.h"
#include "platform/display/text.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "platform/render/painter.h"

namespace brimlake {
namespace {

// Between the box's edges and the text, on every host.
constexpr double padding = 6;
constexpr Color ground = Color::white();

// What a secure field shows in place of each character.
std::string masked(const std::string& text) {
    std::string dots;
    for (std::size_t i = utf8::length(text); i > 0; --i) dots += "\u25CF";
    return dots;
}

}  // namespace

TextInput::TextInput(double width, double height, Lines lines, const TextInputLook& look)
    : NativeView(width, height),
      lines_(lines),
      control_(host().makeTextControl(lines, [this](EditPhase phase) { report(phase); })),
      standIn_(std::make_shared<Text>("", TextStyle{})) {
    setLook(look);
}

std::string TextInput::text() const {
    return control_ ? control_->text() : lastText_;
}

void TextInput::setText(const std::string& text) {
    if (control_) control_->setText(text);
    change(lastText_, this->text());
}

void TextInput::setLook(const TextInputLook& look) {
    look_ = look;
    if (control_) control_->setLook(look);
    displayChanged = true;
}

Selection TextInput::selection() const {
    return control_ ? control_->selection() : Selection{};
}

void TextInput::setSelection(Selection selection) {
    const std::size_t length = utf8::length(text());
    if (control_) control_->setSelection({std::min(selection.start, length), std::min(selection.end, length)});
}

void TextInput::selectAll() {
    setSelection({0, utf8::length(text())});
}

void TextInput::focus() {
    if (control_) control_->focus();
}

int TextInput::lineCount() const {
    // A control lays its text out in whole pixels, and may break a line a character sooner than the units do.
    const TextStyle style{.size = look_.fontSize, .font = look_.font, .width = width() - 2 * padding - look_.fontSize};
    const double lineHeight = measureText("x", {.size = look_.fontSize, .font = look_.font}).size.height;
    int lines = 0;
    for (const std::string& paragraph : split(text(), "\n")) {
        lines += std::max(1, static_cast<int>(std::lround(measureText(paragraph, style).size.height / lineHeight)));
    }
    return lines;
}

double TextInput::heightFor(int lines) const {
    return lines * controlLineSpacing(look_.font, look_.fontSize) + 2 * padding;
}

void TextInput::placeControl(const std::optional<NativePlacement>& placement) {
    control_->place(placement);
}

void TextInput::drawStandIn(Painter& painter, const Upright& place) const {
    if (look_.hasBackground) {
        // The edge lies outside the control, and is all that shows of an empty field in a white game.
        constexpr double edge = 2;
        constexpr Color grey = Color::rgb(150, 150, 150);
        painter.roundedBox(place.at, place.box.grownBy(edge / 2), 0, edge, grey);
    }
    // A box's control leaves its margins clear, and its ground shows through them. A line's control covers its
    // ground to the pixel, and so does its likeness at rest.
    const bool isOnScreen = isControlOnScreen();
    if (look_.hasBackground && (!isOnScreen || lines_ == Lines::multiple))
        painter.fillBox(place.at, place.box, {ground, ground, ground, ground});
    if (!isOnScreen) drawText(painter, place.at, place.box);
}

bool TextInput::isResting() const {
    return isControlOnScreen() && control_ && !control_->isShownByHost();
}

// Like the control, to the pixel: its ground and its text, but not the edge around it.
void TextInput::drawAtRest(Painter& painter, const Upright& place) const {
    const std::optional<RestingLine> line = isResting() ? control_->restingLine() : std::nullopt;
    if (!line) return;
    const Placement inPixels{Transform{}, place.at.alpha};
    if (look_.hasBackground) painter.fillBox(inPixels, line->ground, {ground, ground, ground, ground});
    if (line->glyphs) {
        const Color color = line->isPlaceholder ? placeholderColor() : look_.color;
        painter.picture(inPixels, line->glyphsBox, line->glyphs, {.tint = color});
    }
}

void TextInput::drawText(Painter& painter, const Placement& at, const Box& box) const {
    if (lines_ == Lines::single) return drawLine(painter, at, box);
    standIn_->setText(look_.isSecure ? std::string(utf8::length(lastText_), '*') : lastText_);
    standIn_->setStyle(
        {look_.fontSize, look_.font, box.width() - 2 * padding, box.height() - 2 * padding, look_.align});
    standIn_->setColor(look_.color);
    standIn_->setPosition(box.centre());
    standIn_->paint(painter, at);
}

// As the desktop's control shows a line that nobody is typing into: unwrapped, with the end of a text too long for
// it, and a placeholder in the text's colour, faded, while it is empty.
void TextInput::drawLine(Painter& painter, const Placement& at, const Box& box) const {
    // That control keeps its text four of its pixels off the right edge, and a little lower than our texts sit.
    constexpr double rightPixels = 4;
    constexpr double lowerBySize = 0.05;
    const double pixelsPerUnit = std::abs(at.toPixels.yScale());
    if (!(pixelsPerUnit > 0)) return;
    const Box room{box.left + padding, box.top, box.right - rightPixels / pixelsPerUnit, box.bottom};

    const bool isPlaceholder = lastText_.empty();
    standIn_->setText(isPlaceholder ? look_.placeholder : look_.isSecure ? masked(lastText_) : lastText_);
    standIn_->setStyle({.size = look_.fontSize, .font = look_.font});
    standIn_->setColor(isPlaceholder ? placeholderColor() : look_.color);
    const double width = standIn_->localBounds().value_or(Box{}).width();
    const bool isCut = width > room.width();
    const double share = isCut || look_.align == Align::right ? 1 : look_.align == Align::center ? 0.5 : 0;
    standIn_->setAnchor(share, 0.5);
    standIn_->setPosition(room.left + share * room.width(), box.centre().y + lowerBySize * look_.fontSize);
    if (!isCut) return standIn_->paint(painter, at);

    const Box clip = painter.clip();
    painter.setClip(clip.intersected(at.toPixels.map(room)));
    standIn_->paint(painter, at);
    painter.setClip(clip);
}

Color TextInput::placeholderColor() const {
    return look_.color.withAlpha(look_.color.alpha * placeholderOpacity);
}

void TextInput::release() {
    listener_ = nullptr;
    control_.reset();
}

void TextInput::report(EditPhase phase) {
    if (!control_) return;
    const std::string now = text();
    const EditEvent event{phase, now, std::exchange(lastText_, now)};
    if (const auto listener = listener_) engine().dispatch([&] { listener(event); });
}

}  // namespace brimlake

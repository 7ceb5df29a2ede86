/*
 * Builds the controls from the bottom of the screen upwards and turns touches and typing into
 * calls to the listeners. The panel keeps no vertex of its own: a slide or an edit only reports a
 * value, and the knobs move when the owner answers with placeKnobs. Apart from the add button, the
 * controls sit in one group, which setActive dims; the flag it sets is read at each touch of a
 * slider.
 */
#include "brimlake/ui/redactorHitbox/vertexPanel.h"

#include "brimlake/settings/colors.h"
#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/core/strings.h"
#include "platform/display/text.h"
#include "words/visualEditors.h"

namespace brimlake {
namespace {

struct ButtonLook {
    WordId label;
    Color fill;
    Color pressedFill;
};

constexpr ButtonLook addLook{Word::addVertex, Color::hex(0x20D500), Color::hex(0x48DF14)};
constexpr ButtonLook deleteLook{Word::deleteVertex, Color::hex(0xD50100), Color::hex(0xDD3333)};
constexpr Color trackColor = Color::hex(0xE3E3E3);
constexpr double inactiveOpacity = 0.5;

double controlWidth() {
    return contentWidth / 1.5;
}
double controlLeft() {
    return CENTER_X - controlWidth() / 2;
}
double lineWidth() {
    return contentWidth / 150;
}

// Answers the button's top.
double addButton(Group& parent, const ButtonLook& look, double bottom, Press press) {
    // With y down, the top is bottom - height: for a contentWidth of 340 and a bottom of 500, the
    // button is 40 high, centred on 480, and 460 is answered.
    const double height = contentWidth / 8.5;
    const auto button = parent.add<RoundedRect>(controlWidth(), height, app.roundedRect, look.fill);
    button->setPosition(CENTER_X, bottom - height / 2);
    const TextStyle style{.size = app.fontSize1, .font = Font::font2};
    parent.add<Text>(app.words[look.label], style)->setPosition(button->position());
    // The look is copied because the closure outlives this call. The shape is only borrowed, so
    // the closure must not outlive the button.
    press.feedback = [&shape = *button, look](bool pressed) { shape.setFill(pressed ? look.pressedFill : look.fill); };
    press.disarms = true;
    pressable(button, std::move(press));
    return bottom - height;
}

void addLabel(Group& parent, const std::string& text, double size, Point controlStart) {
    const auto label = parent.add<Text>(text + ":", TextStyle{.size = size});
    // Anchored by its right edge, so a longer word grows to the left, away from the control.
    label->setAnchor(1, 0.5);
    label->setPosition(controlStart.x - contentWidth / 40, controlStart.y);
}

Ref<Rect> addLine(Group& parent, Point start, double length, Color color) {
    const auto line = parent.add<Rect>(length, lineWidth(), color);
    // Anchored at its left end, so that setWidth in placeKnobs stretches it to the right only.
    line->setAnchor(0, 0.5);
    line->setPosition(start);
    return line;
}

}  // namespace

VertexPanel::VertexPanel(Group& parent, Listeners listeners)
    : listeners_(std::move(listeners)), group_(parent.add<Group>()) {
    const double margin = contentWidth / 20;
    const double rowStep = contentWidth / 12;
    const Press remove{.action = listeners_.remove, .isEnabled = [this] { return isActive_; }};
    const double xRow = addButton(*group_, deleteLook, contentHeight - margin, remove) - contentWidth / 10;
    auto& [x, y] = axes_;
    addSlider(x, app.words[Word::axisX], xRow);
    addSlider(y, app.words[Word::axisY], xRow - rowStep);
    const double fieldsBottom = xRow - 2 * rowStep;
    addField(x, app.words[Word::axisX], {CENTER_X - contentWidth / 50, fieldsBottom});
    addField(y, app.words[Word::axisY], {CENTER_X + contentWidth / 3, fieldsBottom});
    // Needs the height of a field, so it follows addField. Its parent is not group_, which keeps
    // it undimmed while no vertex is chosen.
    addButton(parent, addLook, fieldsBottom - x.field->height() - margin, {.action = listeners_.add});
    // These calls use the refs that addSlider and addField fill in, so they come last.
    setActive(false);
    placeKnobs({});
    fillFields({});
}

void VertexPanel::addSlider(Axis& axis, const std::string& label, double y) {
    const double knobRadius = contentWidth / 60;
    // Wider than the track, so that all of a knob at either end can be grabbed.
    const auto bar = group_->add<Rect>(controlWidth() + 2 * knobRadius, contentWidth / 15, Color::clear());
    bar->setPosition(CENTER_X, y);
    addLabel(*group_, label, app.fontSize2, {controlLeft(), y});
    addLine(*group_, {controlLeft(), y}, controlWidth(), trackColor);
    axis.fill = addLine(*group_, {controlLeft(), y}, 0, colors::accent);
    axis.knob = group_->add<Circle>(knobRadius, colors::accent);
    axis.knob->setY(y);

    bar->onTouch([this, &axis, &bar = *bar](const TouchEvent& event) {
        // Tests where the touch started, not where it is now, so a drag that began on the bar goes
        // on when the finger strays off it.
        if (!isActive_ || !bar.boundsOnStage().contains({event.xStart, event.yStart})) return false;
        if (event.phase == TouchPhase::began) bar.takeFocus(event);
        if (event.phase == TouchPhase::moved) {
            // With the left end at 50 and a width of 200, a touch at 100 gives 0.25, and one at 30
            // gives -0.1, which is held to 0.
            listeners_.slid(axis.coordinate, std::clamp((event.x - controlLeft()) / controlWidth(), 0.0, 1.0));
        }
        return true;
    });
}

void VertexPanel::addField(Axis& axis, const std::string& label, Point bottomRight) {
    const Size size{contentWidth / 4.5, contentWidth / 10};
    const double left = bottomRight.x - size.width;
    const TextInputLook look{
        .fontSize = app.fontSize0, .color = Color::white(), .hasBackground = false, .inputType = InputType::noEmoji};
    axis.field = group_->add<TextInput>(size.width, size.height, Lines::single, look);
    axis.field->setPosition(bottomRight - Point{size.width, size.height} * 0.5);
    addLine(*group_, {left, bottomRight.y}, size.width, colors::accent);
    addLabel(*group_, label, app.fontSize0, {left, axis.field->y()});

    axis.field->onEdit([this, &axis](const EditEvent& event) {
        if (event.phase != EditPhase::editing) return;
        // Text that yields no number counts as 0. For y, a typed 40 is reported as -40. Nothing
        // here checks isActive_, so the listener must cope with edits while no vertex is chosen.
        listeners_.typed(axis.coordinate, numberIn(event.text).value_or(0) * axis.fieldSign + 0.0);
    });
}

void VertexPanel::setActive(bool active) {
    isActive_ = active;
    group_->setAlpha(active ? 1 : inactiveOpacity);
}

void VertexPanel::placeKnobs(Point shares) {
    for (const Axis& axis : axes_) {
        // Not clamped here: a share outside 0 to 1 would put the knob off the track.
        const double length = shares.*axis.coordinate * controlWidth();
        axis.fill->setWidth(length);
        axis.knob->setX(controlLeft() + length);
    }
}

// Halves are rounded up before the sign is applied: a vertex y of -12.5 becomes -12 and shows as
// 12. Only the text is rounded, not the vertex.
void VertexPanel::fillFields(Point vertex) {
    for (const Axis& axis : axes_) {
        // Adding 0 turns -0 into 0.
        axis.field->setText(numberText(std::floor(vertex.*axis.coordinate + 0.5) * axis.fieldSign + 0.0));
    }
}

}  // namespace brimlake

/*
 * Builds a page of options from the top down: each control starts at `bottom_`, and `endSection`
 * closes it with a separator and moves `bottom_` past that. The first section also sets the height
 * of the bands for switches and rows, so a field has to come first. What a control needs after it
 * has been added, such as its `Switch` or `FieldLook`, is kept by one of its display objects. A
 * field that grows pushes down whatever was added after it, and the delete button fixes the page's
 * final length.
 */
#include "brimlake/ui/optionsProject/optionsControls.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/pressable.h"
#include "brimlake/uiModules/textSection.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr Color deleteButton = Color::hex(0xD50100);
constexpr Color pressedDeleteButton = Color::hex(0xDD3333);

double separatorThickness() {
    return contentWidth / 200;
}

// What is stacked after `object` moves down by `distance`, and the end of the page with it.
void moveWhatFollows(Group& content, ScrollView& scroll, const DisplayObject& object, double distance) {
    if (distance == 0) return;
    const auto& children = content.children();
    // `object` has to be a direct child of `content`, since the walk starts right after it. The
    // order of adding decides what moves, not the position: a text box takes along its own
    // underline and refusal, which are added after it, while its header stays.
    const auto self = std::ranges::find_if(children, [&](const auto& child) { return child.get() == &object; });
    for (auto below = self + 1; below < children.end(); ++below) (*below)->setY((*below)->y() + distance);
    scroll.setScrollLength(scroll.scrollLength() + distance);
}

// The header, underline and refusal of a text box, which show whether it is being edited and whether its text will do.
class FieldLook {
public:
    FieldLook(Group& parent, const TextSection& section)
        : header_(section.header),
          underline_(parent.add<Rect>(section.box->width(), contentWidth / 150)),
          refusal_(parent.add<Text>("", TextStyle{.size = app.fontSize2 / 1.05, .width = section.box->width()},
                                    colors::refusal)) {
        underline_->setAnchor(0.5, 0);
        underline_->setPosition(CENTER_X, section.bottom());
        refusal_->setAnchor(0.5, 0);
        refusal_->setPosition(CENTER_X, section.bottom() + contentWidth / 100);
        setFocused(false);
    }

    // Leaves room for one line of refusal even while there is none, so the page does not jump when
    // one appears.
    double bottom() const { return refusal_->y() + refusal_->style().size * 1.15 + contentWidth / 50; }
    void setRefusal(const std::string& text) { refusal_->setText(text); }

    // A refusal outweighs the focus: the field keeps the refusal's colour even after editing has
    // ended. The text is looked up here, so `setRefusal` has to be called before this to have an
    // effect on the colours.
    void setFocused(bool focused) {
        const bool isRefused = !refusal_->text().empty();
        const Color marked = isRefused ? colors::refusal : colors::accent;
        header_->setColor(isRefused || focused ? marked : Color::white().withAlpha(0.5));
        underline_->setFill(isRefused || focused ? marked : Color::white().withAlpha(0.75));
    }

private:
    Ref<Text> header_;
    Ref<Rect> underline_;
    Ref<Text> refusal_;
};

// A track with a knob on it and a halo behind the knob that lights up while pressed. The state is
// held in `isOn_`, and the knob's place and the colours are worked out from it.
class Switch {
public:
    Switch(Group& parent, Point centre, bool isOn)
        : track_(parent.add<RoundedRect>(contentWidth / 10, contentWidth / 20, contentWidth / 40)),
          halo_(parent.add<Circle>(track_->height() * 1.25)),
          knob_(parent.add<Circle>(track_->height() / 1.5)),
          isOn_(isOn) {
        // The track goes first, because `knobX` measures from it, and the halo then copies the
        // knob's position.
        track_->setPosition(centre);
        knob_->setPosition(knobX(), centre.y);
        halo_->setPosition(knob_->position());
        halo_->setScale(0.5);
        halo_->setAlpha(0);
        paint();
    }

    bool isOn() const { return isOn_; }

    void setPressed(bool pressed) {
        transitions().start(halo_, pressed ? Tween{.ms = 100, .easing = Easing::outSine, .scale = 1, .alpha = 1}
                                           : Tween{.ms = 150, .easing = Easing::outSine, .scale = 0.5, .alpha = 0});
    }

    // The state and the colours change at once; only the knob and the halo take time to arrive.
    void flip() {
        isOn_ = !isOn_;
        paint();
        // Only `x` is given, so a switch that a growing field has moved down keeps its new height
        // on the page.
        Tween slide{.ms = 200, .easing = Easing::inOutSine, .x = knobX()};
        // The knob starts before the scale, alpha and completion are filled in, since those are
        // meant for the halo alone.
        transitions().start(knob_, slide);
        // The halo stays lit until it has arrived.
        slide.scale = slide.alpha = 1;
        slide.onComplete = [this] { setPressed(false); };
        transitions().start(halo_, slide);
    }

private:
    // A quarter of the track's width from its middle: with a contentWidth of 720 the track is 72
    // wide and the knob stands 18 to the right when on, 18 to the left when off.
    double knobX() const { return track_->x() + (isOn_ ? 1 : -1) * track_->width() / 4; }

    void paint() {
        track_->setFill(Color::hex(isOn_ ? 0x355B68 : 0x51656C));
        knob_->setFill(isOn_ ? colors::accent : Color::hex(0xB9B9B9));
        halo_->setFill(isOn_ ? colors::accent.withAlpha(0.25) : colors::halo);
    }

    Ref<Rect> track_;
    Ref<Rect> halo_;
    Ref<Rect> knob_;
    bool isOn_;
};

}  // namespace

OptionsPage::OptionsPage(Ref<ScrollView> scroll, Ref<Group> content)
    : scroll_(std::move(scroll)), content_(std::move(content)) {}

void OptionsPage::endSection(double bottom) {
    // For the first section `bottom` is measured from the top of the page, so it equals that
    // section's height. Later calls find the height set and leave it.
    if (bandHeight_ == 0) bandHeight_ = bottom;
    addSeparator(*content_, bottom + separatorThickness() / 2, separatorThickness());
    bottom_ = bottom + separatorThickness();
}

void OptionsPage::addField(OptionsField field) {
    const TextSection section = addTextSection(*content_, bottom_, field.header, field.text, field.lines);
    FieldLook& look = section.box->keep<FieldLook>(*content_, section);
    // Does nothing for a field of fixed height, so the edit handler can call it without asking.
    Action grow = [] {};
    if (field.growsWithText) {
        GrowingLines& growth = section.box->keep<GrowingLines>(*section.box, field.lines);
        // Captures the objects that it needs and not `this`, because the page object may be gone
        // by the time the user types.
        grow = [&growth, &box = *section.box, &content = *content_, &scroll = *scroll_] {
            moveWhatFollows(content, scroll, box, growth.fit(box));
        };
    }
    section.box->onEdit([&look, &box = *section.box, grow, edited = std::move(field.edited)](const EditEvent& event) {
        if (event.phase == EditPhase::began) box.selectAll();
        if (event.phase == EditPhase::editing) {
            // The refusal is set before `setFocused` below, which picks the colours by it.
            // `edited` runs on each edit, not once at the end.
            look.setRefusal(edited(event.text));
            grow();
        }
        look.setFocused(event.phase != EditPhase::ended);
    });
    endSection(look.bottom());
    // After the section has set the height of the bands, which do not follow a name that opens long.
    const double before = section.box->height();
    grow();
    // `grow` moves the separator and the other parts already added, but not `bottom_`. A box that
    // opens 90 high instead of 50 therefore adds 40 here, and the next control starts below it.
    bottom_ += section.box->height() - before;
}

Ref<Rect> OptionsPage::addBand(const Wording& label, double labelWidth) {
    const auto ground = content_->add<Rect>(contentWidth, bandHeight_, colors::background);
    ground->setPosition(CENTER_X, bottom_ + bandHeight_ / 2);
    const auto text = content_->add<Text>(label.text, TextStyle{.size = app.fontSize1, .width = labelWidth});
    text->setAnchor(0, 0.5);
    text->setPosition(contentWidth / 12, ground->y());
    endSection(bottom_ + bandHeight_);
    return ground;
}

void OptionsPage::addSwitch(const Wording& label, bool isOn, std::function<void(bool)> switched) {
    const auto band = addBand(label, contentWidth / 2);
    // The band keeps the switch, so the callbacks below can refer to it. The drawn parts go into
    // the page's content beside the band, where a growing field above moves them along with it.
    Switch& control = band->keep<Switch>(*content_, Point{contentWidth / 1.25, band->y()}, isOn);
    const auto flip = [&control, switched = std::move(switched)] {
        switched(!control.isOn());
        control.flip();
    };
    pressable(band, {.feedback = [&control](bool pressed) { control.setPressed(pressed); },
                     .action = flip,
                     .scroll = scroll_,
                     .slop = anyMoveSlop});
}

void OptionsPage::makePressable(const Ref<Rect>& ground, Color pressedColor, Action action) const {
    pressable(ground, {.feedback = recolouring(ground, pressedColor),
                       .action = std::move(action),
                       .scroll = scroll_,
                       .slop = anyMoveSlop});
}

void OptionsPage::addRow(const Wording& label, Action action) {
    makePressable(addBand(label, contentWidth / 1.2), colors::pressedRow, std::move(action));
}

void OptionsPage::addDeleteButton(const Wording& label, Action action) {
    const double margin = contentWidth / 6;
    const auto button = addWideButton(*content_, bottom_ + margin, label, deleteButton);
    makePressable(button, pressedDeleteButton, std::move(action));
    // Replaces whatever length the growing fields have left so far. Their growth is already in
    // `bottom_`, from which the button is placed; later edits add to this length.
    scroll_->setScrollLength(button->y() + margin);
}

}  // namespace brimlake

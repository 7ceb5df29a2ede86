/*
 * Opens a painting screen with a brush size that can be typed into a field or set with a slider.
 * BrushSize keeps the two in step: edits pass through sizeOf and move the knob, and slides write a
 * rounded number into the field. Its callbacks hold its address, so the screen's chrome keeps the
 * object for as long as they may be called.
 */
#include "inkmoor/mainPaint.h"

#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/engine.h"
#include "platform/widgets/textInput.h"

namespace brimlake {

namespace {

constexpr Color paper = Color::hex(0xD3D3D3);
constexpr Color barColor = Color::hex(0x328B99);
constexpr Color ink = Color::hex(0x157DA2);
constexpr Color trackColor = Color::hex(0xA3A3A3).withAlpha(0.5);
constexpr double iconOpacity = 0.75;

constexpr int largestSize = 100;
constexpr int openingSize = 25;
constexpr double boxMargin = 20;
constexpr double trackMargin = 50;
constexpr double trackThickness = 7;
constexpr double knobRadius = 14;
constexpr double stripExtraHeight = 50;

// Nothing for a text that is not a size: anything but digits, or above the largest. The empty text is 0.
std::optional<int> sizeOf(const std::string& text) {
    int size = 0;
    for (const char digit : text) {
        // "42" goes through 4 to 42, while "101" is refused at its third digit. Testing inside the
        // loop also stops a long text before the number can overflow. For a character that is no
        // digit the sum is meaningless, but the next line discards it at once.
        size = size * 10 + (digit - '0');
        if (digit < '0' || digit > '9' || size > largestSize) return std::nullopt;
    }
    return size;
}

class BrushSize {
public:
    BrushSize(Group& group, double top) {
        const auto box = group.add<RoundedRect>(contentWidth / 6, contentWidth / 12, 3 * app.roundedRect);
        box->setPosition(boxMargin + box->width() / 2, top + boxMargin + box->height() / 2);
        // The field is only two thirds as high as the box, so a press on the rest of the box has
        // to focus it too. field_ is still unset here and is read when the press comes.
        pressable(box, {.feedback = [this](bool) { field_->focus(); }});
        // The order matters: the slider takes its y and its touch height from the field, and
        // showOnSlider needs the track, the fill and the knob.
        addField(group, *box);
        addSlider(group, box->boundsInParent().right + trackMargin);
        showOnSlider(openingSize);
    }

private:
    void addField(Group& group, const Rect& box) {
        const TextInputLook look{.fontSize = app.fontSize2,
                                 .font = Font::font2,
                                 .color = ink,
                                 .hasBackground = false,
                                 .align = Align::center,
                                 .inputType = InputType::number};
        field_ = group.add<TextInput>(box.width(), box.height() / 1.5, Lines::single, look);
        field_->setPosition(box.position());
        field_->setText(std::to_string(openingSize));
        field_->onEdit([this](const EditEvent& event) { edited(event); });
    }

    void addSlider(Group& group, double left) {
        const auto addBar = [&](double height, Color color) {
            const auto bar = group.add<Rect>(contentWidth - trackMargin - left, height, color);
            // Anchored at the left end, so that x is where the size is 0 and a change of width
            // moves only the right end.
            bar->setAnchor(0, 0.5);
            bar->setPosition(left, field_->y());
            return bar;
        };
        track_ = addBar(trackThickness, trackColor);
        fill_ = addBar(trackThickness, ink);
        knob_ = group.add<Circle>(knobRadius, ink);
        // An invisible bar as high as the field takes the touches, since the track itself is only
        // 7 units thick.
        const auto strip = addBar(field_->height(), Color::clear());
        strip->onTouch([this, strip](const TouchEvent& event) {
            // A press by itself does not move the knob; the moves and the release do.
            if (event.phase == TouchPhase::began) {
                strip->takeFocus(event);
            } else {
                slideTo(event.x);
            }
            return true;
        });
    }

    void edited(const EditEvent& event) const {
        const std::optional<int> size = sizeOf(event.text);
        if (!size) return field_->setText(event.oldText);
        // A typed 0 is cleared away, so the field shows either nothing or a size from 1 to 100.
        // The knob still goes to the start of the track while editing.
        if (*size == 0) field_->setText("");
        if (event.phase == EditPhase::editing) showOnSlider(*size);
    }

    void slideTo(double x) const {
        // On a track 500 wide that starts at 200, x = 453 gives 50.6: the knob stays exactly there
        // and the field says 51. Anything left of 205 gives 1, so sliding cannot produce 0.
        const double size = std::clamp<double>((x - track_->x()) / track_->width() * largestSize, 1, largestSize);
        showOnSlider(size);
        field_->setText(std::to_string(std::lround(size)));
    }

    void showOnSlider(double size) const {
        // The fill's new width places the knob, so it is set first. At size 25 the fill covers a
        // quarter of the track and the knob is centred on its end.
        fill_->setWidth(track_->width() * size / largestSize);
        knob_->setPosition(track_->x() + fill_->width(), track_->y());
    }

    Ref<TextInput> field_;
    Ref<Rect> track_;
    Ref<Rect> fill_;
    Ref<Circle> knob_;
};

}  // namespace

void scene_paint() {
    const Screen screen = registerScreen("projects");
    stage()->setBackground(paper);

    const TopBar bar = topBar(screen.chrome, {});
    bar.bar->setFill(barColor);
    bar.backIcon->setAlpha(iconOpacity);
    bar.menuIcon->setAlpha(iconOpacity);
    bar.menuIcon->setVisible(true);
    bar.checkIcon->remove();

    screen.chrome->keep<BrushSize>(*screen.chrome, bar.height());

    const auto strip = screen.chrome->add<Rect>(contentWidth, bar.height() + stripExtraHeight, barColor);
    // Anchored by its bottom edge, so that contentHeight stands it on the bottom of the screen
    // whatever its height.
    strip->setAnchor(0, 1);
    strip->setY(contentHeight);
}

}  // namespace brimlake

/*
 * Fills the colour dialog's three tabs: a grid of fixed colours, a scaled picker, and sliders with
 * a code field. Each function adds its parts to the tab's group, passes the tab's onChange on to
 * them, and returns the height taken. Only the slider tab keeps a current colour of its own: a
 * drag or a correct code changes it, and the knobs and numbers are set from it before onChange is
 * called.
 */
#include "brimlake/ui/redactorFormulas/colourTabs.h"

#include "brimlake/settings/hexColors.h"
#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/paletteAndHex.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/widgets/textInput.h"
#include "words/formulaEditor.h"

namespace brimlake {
namespace {

constexpr int gridRows = 5;
constexpr int gridColumns = 4;
constexpr std::uint32_t gridColours[gridRows][gridColumns] = {
    {0x0076CD, 0x00B4F1, 0x078707, 0x8EC430},  // blues and greens
    {0x61290E, 0xA84818, 0xDEAE66, 0xF0E4A8},  // browns
    {0x7D1379, 0xA743D1, 0xCA0186, 0xEB90D3},  // purples
    {0xC5060E, 0xEB4618, 0xF9921C, 0xF3D605},  // red to yellow
    {0x000000, 0x5C5C5C, 0xA3A3A3, 0xFFFFFF},  // greys
};

// Ties a component of Color to its label and ink; the member pointer lets one piece of code serve
// all three sliders.
struct Channel {
    float Color::*component;
    WordId name;
    Color ink;
};

constexpr Channel channels[] = {
    {&Color::red, Word::colourRed, Color::rgb(235, 70, 24)},
    {&Color::green, Word::colourGreen, Color::rgb(7, 135, 7)},
    {&Color::blue, Word::colourBlue, Color::rgb(2, 132, 231)},
};

constexpr Color refusedCode = Color::rgb(255, 0, 0);

// A slider for each component and a field for the code, kept in step with one another.
class ColourSliders {
public:
    // The rows are centred at 0.5, 1.5, 2.5 and 3.75 row heights, since sliders_.size() grows with
    // each slider added. placeKnobs comes last because it needs all the sliders; until then the
    // fills have no width and the numbers no text.
    explicit ColourSliders(const ColourTab& tab) : tab_(tab), colour_(tab.colour) {
        for (const Channel& channel : channels) addSlider(channel, rowHeight_ * (sliders_.size() + 0.5));
        addCodeField(rowHeight_ * 3.75);
        placeKnobs();
    }

    double height() const { return rowHeight_ * 4; }

private:
    struct Slider {
        float Color::*component;
        Ref<Rect> fill;
        Ref<Circle> knob;
        Ref<Text> number;
    };

    template <typename Object, typename... Arguments>
    Ref<Object> addFrom(Point left, Arguments&&... arguments) {
        const auto object = tab_.group->add<Object>(std::forward<Arguments>(arguments)...);
        object->setAnchor(0, 0.5);
        object->setPosition(left);
        return object;
    }

    Ref<Text> addLabel(Point left, const std::string& wording, Color ink) {
        return addFrom<Text>(left, wording, TextStyle{.size = app.fontSize2}, ink);
    }

    void addSlider(const Channel& channel, double y) {
        addLabel({-tab_.width / 2, y}, app.words[channel.name], channel.ink);
        addFrom<Rect>({trackLeft_, y}, trackLength_, thickness_, colourDialogLine);
        // This reference holds only until the next emplace_back, so the touch handler below
        // captures the component and not the slider.
        const Slider& slider = sliders_.emplace_back(Slider{
            .component = channel.component,
            .fill = addFrom<Rect>({trackLeft_, y}, 0, thickness_, colourDialogAccent),
            .knob = tab_.group->add<Circle>(thickness_ * 2.5, colourDialogAccent),
            .number = addLabel({tab_.width / 2, y}, "", Color::black()),
        });
        slider.number->setAnchor(1, 0.5);

        // It reaches past the track, so that a knob at either end can be taken by any part of it.
        const double reach = slider.knob->width();
        // The grip is transparent, lies over the track and is ten times as thick, which makes it
        // easier to hit.
        const auto grip =
            addFrom<Rect>({trackLeft_ - reach, y}, trackLength_ + 2 * reach, contentWidth / 15, Color::clear());
        grip->onTouch([this, grip = grip.get(), component = channel.component](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began) grip->takeFocus(touch);
            // The position is turned into the group's coordinates, in which trackLeft_ is
            // measured. A press without a move leaves the colour as it is.
            if (touch.phase == TouchPhase::moved) drag(component, tab_.group->stageToLocal(touch.position()).x);
            return true;
        });
    }

    void addCodeField(double y) {
        const double width = tab_.width / 3.5;
        const double height =
            addLabel({-tab_.width / 2, y}, app.words[Word::colourHex], Color::black())->height() * 1.3;
        const TextInputLook look{.fontSize = app.fontSize2, .color = Color::black(), .hasBackground = false};
        field_ = addFrom<TextInput>({-width / 2, y}, width, height, Lines::single, look);
        field_->setText(colourCode(colour_));
        field_->onEdit([this](const EditEvent& edit) {
            if (edit.phase == EditPhase::editing) readCode(edit.text);
        });
        addFrom<Rect>({-width / 2, y + (height + thickness_) / 2}, width, thickness_ / 2, colourDialogAccent);
    }

    void drag(float Color::*component, double x) {
        // In a tab 500 wide the track starts at -135 and is 320 long, so x = 25 gives (25 + 135) /
        // 320 = 0.5. The clamp holds a finger beyond either end to 0 or 1.
        colour_.*component = std::clamp((x - trackLeft_) / trackLength_, 0.0, 1.0);
        field_->setText(colourCode(colour_));
        changed();
    }

    void readCode(const std::string& code) {
        // An incorrect code, such as one half typed, only turns red; colour_ and the knobs stay at
        // the last good colour. The field's text is not rewritten here, which would disturb the
        // typing.
        if (!isCorrectHex(code)) return inkCode(refusedCode);
        colour_ = hexToRgb(code);
        changed();
    }

    void changed() {
        inkCode(Color::black());
        placeKnobs();
        tab_.onChange(colour_);
    }

    void inkCode(Color ink) {
        TextInputLook look = field_->look();
        look.color = ink;
        field_->setLook(look);
    }

    void placeKnobs() {
        for (const Slider& slider : sliders_) {
            // With a track 320 long, a share of 0.2 gives a fill 64 wide and the number 51.
            const double share = colour_.*slider.component;
            slider.fill->setWidth(share * trackLength_);
            slider.knob->setPosition(trackLeft_ + share * trackLength_, slider.fill->y());
            slider.number->setText(std::to_string(std::lround(share * 255)));
        }
    }

    const ColourTab tab_;
    const double rowHeight_ = contentWidth / 8;
    const double thickness_ = contentWidth / 150;
    // Members are initialised in the order of declaration, so tab_ must stay above the measures
    // that read its width.
    const double trackLength_ = tab_.width * 0.64;
    const double trackLeft_ = -tab_.width * 0.27;
    Color colour_;
    std::vector<Slider> sliders_;
    Ref<TextInput> field_;
};

}  // namespace

double fillColourGrid(const ColourTab& tab) {
    // A tab 400 wide has slots of 100 by 80, with the first cell centred at (-150, 40). Five rows
    // of width / 5 make the grid as high as it is wide, hence the returned width.
    const Size slot{tab.width / gridColumns, tab.width / gridRows};
    const double gap = contentWidth / 150;
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            const Color myColor = Color::hex(gridColours[row][column]);
            const auto cell = tab.group->add<Rect>(slot.width - gap, slot.height - gap, myColor);
            cell->setPosition(slot.width * (column + 0.5) - tab.width / 2, slot.height * (row + 0.5));
            if (myColor == Color::white()) cell->setOutline(gap / 2, Color::black().withAlpha(0.1));
            // The action holds copies, because `tab` is a reference that may be gone when the cell
            // is pressed.
            pressable(cell, {.action = [onChange = tab.onChange, myColor] { onChange(myColor); }});
        }
    }
    return tab.width;
}

double fillColourPicker(const ColourTab& tab) {
    const double scale = tab.width / pickerColorSize.width;
    const Ref<Group> picker = newPickerColor(tab.group, tab.onChange);
    picker->setScale(scale);
    // A picker of 200 by 100 in a tab 400 wide gets scale 2 and a height of 200; moving it down by
    // half of that brings its top edge to the origin.
    picker->setPosition(0, pickerColorSize.height * scale / 2);
    return pickerColorSize.height * scale;
}

double fillColourSliders(const ColourTab& tab) {
    // The handlers capture `this`, so the object has to outlive this call; the group keeps it.
    return tab.group->keep<ColourSliders>(tab).height();
}

std::string colourCode(Color colour) {
    // 118/255 does not come back as exactly 118, and must not be taken for 117.
    const auto step = [](float component) { return component * 255.0 + 1e-3; };
    // The addition is too small to lift a value such as 117.5 to the next step, and a full
    // component gives 255.001, which still drops to 255.
    const double steps[] = {step(colour.red), step(colour.green), step(colour.blue)};
    return rgbToHex(steps);
}

}  // namespace brimlake

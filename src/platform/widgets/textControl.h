// The host's side of a text input: a real editing control with selection, clipboard and input methods.
#pragma once

#include <string>

#include "platform/display/nativeView.h"
#include "platform/render/textLayout.h"

namespace brimlake {

enum class InputType { standard, number, decimal, phone, url, email, noEmoji };

enum class Lines { single, multiple };

struct TextInputLook {
    double fontSize = 25;
    Font font = Font::standard;
    Color color = Color::black();
    bool hasBackground = true;  // a white ground
    Align align = Align::left;  // single-line only, like `isSecure`
    bool isSecure = false;
    bool isEditable = true;
    InputType inputType = InputType::standard;
    std::string placeholder;
    bool enterSubmits = false;  // several lines only; a line always does
};

// A placeholder shows in the text's colour, this much fainter.
constexpr double placeholderOpacity = 0.45;

// Zero-based character positions between which the text is selected.
struct Selection {
    std::size_t start = 0;
    std::size_t end = 0;
};

// How a host shows a line that nobody types into, in the pixels of the frame, for the stage to draw it alike.
struct RestingLine {
    Box ground;      // all of the control
    Picture glyphs;  // what shows of the text or the placeholder, in white; none while there is nothing to show
    Box glyphsBox;   // where they go
    bool isPlaceholder = false;
};

// `editing` follows each change that the user makes, never one made by code. `submitted` is Enter, where it hands the
// text in rather than breaking a line.
enum class EditPhase { began, editing, submitted, ended };

// A box that hands its text in on Enter still breaks a line on Shift+Enter.
inline bool isSubmittedByEnter(Lines lines, const TextInputLook& look, bool withShift) {
    return lines == Lines::single || (look.enterSubmits && !withShift);
}

class TextControl {
public:
    using Listener = std::function<void(EditPhase)>;

    // A control may be destroyed from inside its own listener.
    virtual ~TextControl() = default;

    virtual void place(const std::optional<NativePlacement>& placement) = 0;
    virtual void setLook(const TextInputLook& look) = 0;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual Selection selection() const = 0;
    virtual void setSelection(Selection selection) = 0;
    // Also works before the control has been placed for the first time.
    virtual void focus() = 0;
    // A host may leave a placed control out of sight while nobody types into it, and have the stage draw it instead.
    virtual bool isShownByHost() const { return true; }
    // What the stage then draws in its place.
    virtual std::optional<RestingLine> restingLine() const { return {}; }
};

}  // namespace brimlake

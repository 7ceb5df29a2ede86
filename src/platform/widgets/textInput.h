// A native text field or box on the display list. Keys typed into it never reach the key listeners.
#pragma once

#include "platform/widgets/textControl.h"

namespace brimlake {

class Text;

struct EditEvent {
    EditPhase phase;
    std::string text;
    std::string oldText;  // before this edit
};

class TextInput : public NativeView {
public:
    TextInput(double width, double height, Lines lines, const TextInputLook& look = {});

    std::string text() const;
    void setText(const std::string& text);
    const TextInputLook& look() const { return look_; }
    void setLook(const TextInputLook& look);

    Selection selection() const;
    void setSelection(Selection selection);
    void selectAll();

    // `host().clearKeyboardFocus()` undoes it.
    void focus();

    // The lines that the text takes at the box's width, wrapped ones included. Where the count is a close call it
    // errs upwards, so that a box made this many lines high never hides one.
    int lineCount() const;
    // The least height at which the box shows this many lines of its text.
    double heightFor(int lines) const;

    void onEdit(std::function<void(const EditEvent&)> listener) { listener_ = std::move(listener); }

protected:
    void placeControl(const std::optional<NativePlacement>& placement) override;
    void drawStandIn(Painter& painter, const Upright& place) const override;
    void drawAtRest(Painter& painter, const Upright& place) const override;
    void release() override;

private:
    // On screen as far as the stage knows, but left out of sight by the host, so drawn by the stage.
    bool isResting() const;
    void drawText(Painter& painter, const Placement& at, const Box& box) const;
    void drawLine(Painter& painter, const Placement& at, const Box& box) const;
    Color placeholderColor() const;
    void report(EditPhase phase);

    Lines lines_;
    TextInputLook look_;
    std::unique_ptr<TextControl> control_;
    std::function<void(const EditEvent&)> listener_;
    std::string lastText_;
    Ref<Text> standIn_;
};

}  // namespace brimlake

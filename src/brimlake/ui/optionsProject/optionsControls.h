// The controls of the project options screen, stacked from the top of its page.
#pragma once

#include "brimlake/uiModules/wording.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {

struct OptionsField {
    Wording header;
    std::string text;
    int lines = 1;
    // Gets the text after every edit, and answers the refusal to show under the box, or "".
    std::function<std::string(const std::string&)> edited;
    // Grows from `lines` with the lines that its text takes, and moves what lies below it.
    bool growsWithText = false;
};

class OptionsPage {
public:
    OptionsPage(Ref<ScrollView> scroll, Ref<Group> content);

    void addField(OptionsField field);
    // `switched` runs before the knob moves, and keeps it where it is by throwing.
    void addSwitch(const Wording& label, bool isOn, std::function<void(bool)> switched);
    void addRow(const Wording& label, Action action);
    // Ends the page.
    void addDeleteButton(const Wording& label, Action action);

private:
    Ref<Rect> addBand(const Wording& label, double labelWidth);
    void makePressable(const Ref<Rect>& ground, Color pressedColor, Action action) const;
    void endSection(double bottom);

    Ref<ScrollView> scroll_;
    Ref<Group> content_;
    double bottom_ = 0;
    double bandHeight_ = 0;  // that of the first section
};

}  // namespace brimlake

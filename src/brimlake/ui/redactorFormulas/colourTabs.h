// The three ways to choose a colour in the colour dialog. Each fills an empty group whose origin is the middle of its
// top edge, and answers the height that it took.
#pragma once

#include <string>

#include "platform/display/group.h"

namespace brimlake {

struct ColourTab {
    Ref<Group> group;
    double width = 0;
    Color colour;  // when the tab opens
    std::function<void(Color)> onChange;
};

double fillColourGrid(const ColourTab& tab);
double fillColourPicker(const ColourTab& tab);
double fillColourSliders(const ColourTab& tab);

// "#RRGGBB", with the fractions of the components dropped.
std::string colourCode(Color colour);

inline constexpr Color colourDialogAccent = Color::rgb(0, 150, 215);
inline constexpr Color colourDialogLine = Color::rgb(205, 205, 205);

}  // namespace brimlake

// The controls at the bottom of the hit-box editor: the add button and, for the chosen vertex, a field and a slider
// for each coordinate and the delete button.
#pragma once

#include <array>

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/widgets/textInput.h"

namespace brimlake {

class VertexPanel {
public:
    // `&Point::x` or `&Point::y`.
    using Coordinate = double Point::*;

    struct Listeners {
        Action add;
        Action remove;
        // The share runs from 0 at the picture's left or top edge to 1.
        std::function<void(Coordinate, double share)> slid;
        // With y down, as vertices have it.
        std::function<void(Coordinate, double value)> typed;
    };

    VertexPanel(Group& parent, Listeners listeners);

    // An inactive panel is dimmed, and its sliders and delete button do nothing.
    void setActive(bool active);
    void placeKnobs(Point shares);
    void fillFields(Point vertex);

private:
    struct Axis {
        Coordinate coordinate;
        double fieldSign;  // the y field counts upwards, like the game
        Ref<Rect> fill;
        Ref<Circle> knob;
        Ref<TextInput> field;
    };

    void addSlider(Axis& axis, const std::string& label, double y);
    void addField(Axis& axis, const std::string& label, Point bottomRight);

    Listeners listeners_;
    Ref<Group> group_;
    std::array<Axis, 2> axes_{{{&Point::x, 1}, {&Point::y, -1}}};
    bool isActive_ = false;
};

}  // namespace brimlake

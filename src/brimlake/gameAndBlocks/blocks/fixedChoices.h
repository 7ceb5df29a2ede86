// The options of the selectors whose lists do not depend on the project.
#pragma once

#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"

namespace brimlake {

struct FixedChoice {
    std::string label;
    Selector answer;
};

// The rows to offer, in order and in the current language. For `goTo` these are the two rows before the objects; for
// the other selectors of the project's own things there are none.
std::vector<FixedChoice> fixedChoices(PartKind kind);

// Also for stored values that are no longer offered.
std::string fixedChoiceLabel(PartKind kind, const Value& value);

// Whether a block of this type is an event about touching another object.
bool isCollisionEvent(std::string_view type);

// What an object selector of this block means while it names no object: the first row of its list, and its label.
std::string noObjectLabel(std::string_view type);

}  // namespace brimlake

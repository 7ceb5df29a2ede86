// What a selector cell offers: its fixed options or the project's own things, as they are on disk now.
#pragma once

#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"

namespace brimlake {

enum class ChoiceAction { pick, create, rename };

struct ChoiceRow {
    std::string label;
    Selector answer;  // of a pick
    ChoiceAction action = ChoiceAction::pick;
};

// `chosen` is what the cell holds, in a block of type `blockType`.
std::vector<ChoiceRow> choiceRows(PartKind kind, const std::string& blockType, const Selector& chosen);

}  // namespace brimlake

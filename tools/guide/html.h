// Blocks and formulas as the user guide shows them, in the current language. docs/guide/guide.css gives the looks.
#pragma once

#include <string>

#include "brimlake/modules/records.h"

namespace brimlake::guide {

std::string escaped(std::string_view text);

// A selector of the project's own things shows what kind of thing goes there, or `chosenName` if there is one.
std::string blockHtml(const BlockRecord& record, const std::string& chosenName = {});

std::string formulaHtml(const Formula& formula);

// The style attribute that paints an element like the blocks of this colour.
std::string colourStyle(const std::string& colour);

}  // namespace brimlake::guide

// The generated sections of the user guide, in the current language.
#pragma once

#include <map>
#include <string>

namespace brimlake::guide {

// "block <type>", "formula <token>" or "category <key>" -> what the guide says about it, as HTML.
using Notes = std::map<std::string, std::string>;

// Section name -> HTML. Throws if a formula or a category has no note, or if a note is about nothing.
std::map<std::string, std::string> sections(Notes notes);

}  // namespace brimlake::guide

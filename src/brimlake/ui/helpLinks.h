// The main menu's two links, which the build sets.
#pragma once

#include <string>

namespace brimlake {

extern const std::string chatLink;
extern const std::string tutorialsLink;

// Opens the address in the system's browser. An empty one opens the user guide that the application carries.
void openHelpLink(const std::string& address);

}  // namespace brimlake

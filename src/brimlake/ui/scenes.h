// What the scene list shares with the object list.
#pragma once

#include <functional>
#include <string>

namespace brimlake {

// Asks for a name over the current screen, and on OK adds the scene to the project.
void askForNewScene(const std::string& projectId, std::function<void()> added);

}  // namespace brimlake

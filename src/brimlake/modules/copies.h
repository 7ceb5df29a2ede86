// Copies of objects, scenes and projects. Objects and media get fresh ids, and the copied scripts follow them.
#pragma once

#include <string>

#include "brimlake/modules/records.h"

namespace brimlake::funsP {

// Whole operations, for screens: each takes the id, copies the folder and appends the entry, which it answers.
ObjectEntry duplicateObject(const std::string& scene, const ObjectEntry& source, const std::string& name);
SceneEntry duplicateScene(const std::string& project, const SceneEntry& source, const std::string& name);

// The folders alone. `project` is the one whose counter gives the ids. A copy that fails leaves no folder.
void copyObject(const std::string& source, const std::string& destination, const std::string& project);
void copyScene(const std::string& project, const std::string& source, const std::string& destination);
void copyProject(const std::string& source, const std::string& destination);

}  // namespace brimlake::funsP

// The ways into a project that several screens share.
#pragma once

#include <string>

#include "brimlake/modules/records.h"

namespace brimlake {

// Makes the project the current one and opens the object list of one of its scenes.
void openScene(const std::string& projectId, const std::string& projectName, const SceneEntry& scene);

// Its scene list, or straight away the objects of its only scene.
void openProject(const std::string& projectId, const std::string& projectName);

}  // namespace brimlake

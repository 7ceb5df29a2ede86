// Finding, making and deleting the folders of projects, scenes and objects.
#pragma once

#include <string>

#include "brimlake/modules/records.h"

namespace brimlake::funsP {

// The entries of a scene's object list that have a folder, which group headers have not. The first is the background.
std::vector<ObjectEntry> readRealObjects(const std::string& scene);
// Nothing for a scene without objects.
std::optional<std::string> backgroundFolder(const std::string& scene);

// Whole operations, for screens. Each reads its list afresh, and takes the id, makes or deletes the folder and writes
// the list in the safe order. A new entry goes to the end of its list.

SceneEntry addScene(const std::string& project, const std::string& name);
// The picked picture (see `pickMedium`) becomes the object's first image.
ObjectEntry addObject(const std::string& scene, const std::string& name);
// The list may be left empty: see `restartScenes`.
void deleteScene(const std::string& project, Id scene);
void deleteObject(const std::string& scene, Id object);
// For a project whose scene list is empty: starts the counter again and adds scene 1 under the default name.
SceneEntry restartScenes(const std::string& project);

// The folders alone: the caller takes the id and writes the entry.

// With one scene, its background and a picture. Without options, their file holds "[]".
void createProject(const std::string& project, const std::optional<ProjectOptions>& options = {});
void createScene(const std::string& project, const std::string& scene);
void createObject(const std::string& project, const std::string& object, const std::string& name);
// With everything in it. A missing folder is no failure.
void deleteFolder(const std::string& folder);

}  // namespace brimlake::funsP

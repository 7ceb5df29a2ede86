// Whole operations on the user's projects. Each changes the list, both orders and the counter in one write, after a
// new folder is complete or before an old one goes. None of them checks a name: that is the screens' rule.
#pragma once

#include <string>
#include <vector>

#include "brimlake/modules/settingsStore.h"

namespace brimlake {

// Where a copy goes in the stored list. It is the first of both orders either way.
enum class ListEnd { back, front };

namespace funsP {

// The store, after making the sample project if no project is listed.
StoredSettings getProjects();
// The same in the order to show: by last opening or by creation, as the store says.
std::vector<ProjectEntry> shownProjects();
void setSortsByOpening(bool byOpening);

// A new project whose design size is this device's. It becomes the last project.
ProjectEntry addProject(const std::string& name, bool isHorizontal);
ProjectEntry duplicateProject(const std::string& source, const std::string& name, ListEnd end = ListEnd::back);
// Also forgets the last project, whichever it was.
void deleteProject(const std::string& project);
void renameProject(const std::string& project, const std::string& name);
// Moves it to the front of the last-opened order and makes it the last project.
void markOpened(const std::string& project);

}  // namespace funsP
}  // namespace brimlake

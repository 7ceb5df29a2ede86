// The steps that every way of gaining a project shares. Only the function library includes it.
#pragma once

#include "brimlake/modules/projectList.h"

namespace brimlake::funsP {

// Raises the counter of `settings` to the next number that no folder or entry has, and answers that folder.
std::string takeProjectFolder(StoredSettings& settings);

// Lists a finished folder first in both orders and stores `settings`. When that fails, the folder is removed.
void enterProject(StoredSettings& settings, const ProjectEntry& project, ListEnd end = ListEnd::back);

// Two clouds and a flying animal, so that there is always something to open and play.
void createSampleProject(const std::string& project);

}  // namespace brimlake::funsP

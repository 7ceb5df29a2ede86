/*
 * Keeps the stored list of projects in step with their folders on disk. Beside the list stand two
 * orders, by creation and by opening, which hold positions in it counted from 1, so whatever
 * inserts or erases an entry must renumber both. An operation reads the settings, edits that copy
 * and writes it back whole. A new project passes through takeProjectFolder, the making of its
 * folder and enterProject, in that order.
 */
#include "brimlake/modules/projectList.h"

#include <algorithm>

#include "brimlake/modules/copies.h"
#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/newProjects.h"
#include "brimlake/modules/projectFolders.h"
#include "brimlake/settings/settings.h"
#include "words/common.h"

namespace brimlake::funsP {

namespace {

// From 1; 0 for a project that is not listed.
std::size_t positionOf(const StoredSettings& settings, const std::string& project) {
    const auto found = std::ranges::find(settings.projects, project, &ProjectEntry::id);
    return found == settings.projects.end() ? 0 : found - settings.projects.begin() + 1;
}

void rememberAsLast(const ProjectEntry& project) {
    showFailureOf([&] { writeLastProject(LastProject{project.id, project.name}); });
}

}  // namespace

// Raises the counter until its number is neither on disk, as folder or file, nor in the list: with
// the counter at 4 and project_5 taken, it returns project_6 and leaves 6. The raised counter
// exists only in the caller's copy until enterProject writes it.
std::string takeProjectFolder(StoredSettings& settings) {
    while (true) {
        const std::string project = projectFolder(++settings.counterProjects);
        const std::string path = onDisk(project);
        if (!disk::isFolder(path) && !disk::isFile(path) && positionOf(settings, project) == 0) return project;
    }
}

void enterProject(StoredSettings& settings, const ProjectEntry& project, ListEnd end) {
    const std::size_t position = end == ListEnd::front ? 1 : settings.projects.size() + 1;
    settings.projects.insert(settings.projects.begin() + (position - 1), project);
    // Existing positions shift before the new one goes in front. With two projects and the order
    // 2, 1, a front entry gives 3, 2 and then 1, 3, 2; a back entry shifts nothing and gives 3, 2,
    // 1.
    for (auto* order : {&settings.creationOrder, &settings.openingOrder}) {
        for (std::size_t& other : *order) other += other >= position ? 1 : 0;
        order->insert(order->begin(), position);
    }
    enterOrRemove(project.id, [&] { writeSettings(settings); });
}

StoredSettings getProjects() {
    StoredSettings settings = readSettings();
    if (!settings.projects.empty() || settingsAreGuarded()) return settings;

    // Numbering starts again from 1, though takeProjectFolder still skips folders left on disk.
    settings.counterProjects = 0;
    const ProjectEntry sample{app.words[Word::sampleProject], takeProjectFolder(settings)};
    createSampleProject(sample.id);
    enterProject(settings, sample);
    return settings;
}

std::vector<ProjectEntry> shownProjects() {
    const StoredSettings settings = getProjects();
    std::vector<ProjectEntry> shown;
    for (const std::size_t position : settings.sortsByOpening ? settings.openingOrder : settings.creationOrder) {
        shown.push_back(settings.projects[position - 1]);
    }
    return shown;
}

void setSortsByOpening(bool byOpening) {
    StoredSettings settings = readSettings();
    settings.sortsByOpening = byOpening;
    writeSettings(settings);
}

ProjectEntry addProject(const std::string& name, bool isHorizontal) {
    StoredSettings settings = readSettings();
    const ProjectEntry project{name, takeProjectFolder(settings)};
    createProject(
        project.id,
        ProjectOptions{.isHorizontal = isHorizontal, .displayWidth = contentWidth, .displayHeight = contentHeight});
    // Not reached if createProject throws, so neither the entry nor the raised counter is stored
    // then.
    enterProject(settings, project);
    rememberAsLast(project);
    return project;
}

ProjectEntry duplicateProject(const std::string& source, const std::string& name, ListEnd end) {
    StoredSettings settings = readSettings();
    const ProjectEntry project{name, takeProjectFolder(settings)};
    copyProject(source, project.id);
    enterProject(settings, project, end);
    return project;
}

void deleteProject(const std::string& project) {
    StoredSettings settings = readSettings();
    const std::size_t position = positionOf(settings, project);
    if (position == 0) return;

    settings.projects.erase(settings.projects.begin() + (position - 1));
    // Drops the erased position and closes the gap: deleting project 2 turns the order 3, 1, 2
    // into 3, 1 and then 2, 1.
    for (auto* order : {&settings.creationOrder, &settings.openingOrder}) {
        std::erase(*order, position);
        for (std::size_t& other : *order) other -= other > position ? 1 : 0;
    }
    writeLastProject(std::nullopt);
    writeSettings(settings);
    // Not reached if writeSettings throws, so a project that is still listed keeps its folder.
    showFailureOf([&] { deleteFolder(project); });
}

void renameProject(const std::string& project, const std::string& name) {
    StoredSettings settings = readSettings();
    const std::size_t position = positionOf(settings, project);
    if (position == 0) return;
    settings.projects[position - 1].name = name;
    writeSettings(settings);
}

void markOpened(const std::string& project) {
    StoredSettings settings = readSettings();
    const std::size_t position = positionOf(settings, project);
    if (position == 0) return;

    // The list and the creation order stay as they are; for project 2 the opening order 3, 1, 2
    // becomes 2, 3, 1.
    std::erase(settings.openingOrder, position);
    settings.openingOrder.insert(settings.openingOrder.begin(), position);
    // A full disk must not keep the user from opening a project.
    showFailureOf([&] {
        writeSettings(settings);
        rememberAsLast(settings.projects[position - 1]);
    });
}

}  // namespace brimlake::funsP

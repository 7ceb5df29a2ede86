/*
 * Builds relative paths level by level, each function extending the folder from the level above:
 * project_3, then project_3/scene_1, then project_3/scene_1/object_2. projectNumber, projectOf and
 * parentOf go the other way, from the text alone.
 */
#include "brimlake/modules/projectPaths.h"

#include <charconv>

#include "brimlake/modules/folderParts.h"

namespace brimlake::funsP {

namespace {

constexpr std::string_view projectPrefix = "project_";

}  // namespace

std::string projectFolder(Id number) {
    return std::string(projectPrefix) + std::to_string(number);
}

std::optional<Id> projectNumber(const std::string& folder) {
    if (!folder.starts_with(projectPrefix)) return {};
    Id number = 0;
    std::from_chars(folder.data() + projectPrefix.size(), folder.data() + folder.size(), number);
    // Building the name again rejects what from_chars lets through: project_07 and project_7x both
    // read as 7, and an empty or overflowing number stays 0. The conversion to an id then rejects
    // project_-3.
    return projectFolder(number) == folder ? Value(number).id() : std::nullopt;
}

std::string sceneFolder(const std::string& project, Id scene) {
    return pathIn(project, "scene_" + std::to_string(scene));
}

std::string objectFolder(const std::string& scene, Id object) {
    return pathIn(scene, "object_" + std::to_string(object));
}

std::string mediaFile(const std::string& object, MediaKind kind, Id id) {
    const MediaFacts& facts = factsOf(kind);
    return pathIn(object, facts.filePrefix + std::to_string(id) + facts.extension);
}

std::string iconFile(const std::string& folder) {
    return pathIn(folder, "icon.png");
}

std::string projectOf(const std::string& path) {
    // Without a slash, find gives npos and the whole path is kept.
    return path.substr(0, path.find('/'));
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace brimlake::funsP

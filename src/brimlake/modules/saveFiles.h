// Save files: as text, and as the typed lists of a project.
//
// A missing list reads as empty. One that is unreadable, is not JSON or has the wrong shape throws an error that names
// it. A write replaces its file whole or not at all, and throws when it fails.
#pragma once

#include <string>
#include <vector>

#include "brimlake/modules/projectPaths.h"
#include "brimlake/modules/records.h"

namespace brimlake {

enum class Writing {
    durable,  // on the disk when the call returns
    inGame,   // does not wait for the disk, and says nothing when it fails
};

enum class VariableKind { variable, array };

// The slots of a project's counter, in their stored order.
enum class IdSlot { scene, object, image, sound, video };

struct LastProject {
    std::string id;  // "project_N"
    std::string name;

    friend bool operator==(const LastProject&, const LastProject&) = default;
};

namespace funsP {

// `savePath` lacks the ".txt". A missing file reads as "[]".
std::string readSave(const std::string& savePath);
void writeSave(const std::string& savePath, const std::string& text, Writing writing = Writing::durable);
// `path` has its extension.
bool fileExists(const std::string& path);

// Each of these takes the folder that holds the list.
std::vector<SceneEntry> readScenes(const std::string& project);
void writeScenes(const std::string& project, const std::vector<SceneEntry>& scenes);

std::vector<ObjectEntry> readObjects(const std::string& scene);
void writeObjects(const std::string& scene, const std::vector<ObjectEntry>& objects);

std::vector<FunctionEntry> readFunctions(const std::string& scene);
void writeFunctions(const std::string& scene, const std::vector<FunctionEntry>& functions);

Script readScript(const std::string& object);
void writeScript(const std::string& object, const Script& script);

std::vector<MediaEntry> readMedia(const std::string& object, MediaKind kind);
void writeMedia(const std::string& object, MediaKind kind, const std::vector<MediaEntry>& media);

// `owner` is a project folder for the global lists and an object folder for the local ones.
std::vector<VariableEntry> readVariables(const std::string& owner, VariableKind kind);
void writeVariables(const std::string& owner, VariableKind kind, const std::vector<VariableEntry>& entries,
                    Writing writing = Writing::durable);

// Options that were never written read as the defaults.
ProjectOptions readOptions(const std::string& project);
void writeOptions(const std::string& project, const ProjectOptions& options);

// Nothing when there is none. The file is only a convenience, so a damaged one reads as nothing too.
std::optional<LastProject> readLastProject();
void writeLastProject(const std::optional<LastProject>& last);

// Raises a slot of the project's counter and answers the new id.
Id takeId(const std::string& project, IdSlot slot);

// The id for a new variable, array or function, which goes to the front of its list.
template <typename Entry>
Id nextFrontId(const std::vector<Entry>& entries) {
    return entries.empty() ? 1 : entries.front().id + 1;
}

}  // namespace funsP
}  // namespace brimlake

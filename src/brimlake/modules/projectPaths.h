// The names of a project's folders and media files, relative to the documents directory.
#pragma once

#include <string>

#include "brimlake/modules/records.h"

namespace brimlake {

enum class MediaKind { image, sound, video };

namespace funsP {

// "project_N"
std::string projectFolder(Id number);
// N, for a text of exactly the form "project_N".
std::optional<Id> projectNumber(const std::string& folder);
// "project_N/scene_M"
std::string sceneFolder(const std::string& project, Id scene);
// "project_N/scene_M/object_K"
std::string objectFolder(const std::string& scene, Id object);
// "<object>/image_<id>.png", "<object>/sound_<id>.mp3" or "<object>/video_<id>.mp4"
std::string mediaFile(const std::string& object, MediaKind kind, Id id);
// The picture of a project or of a scene.
std::string iconFile(const std::string& folder);

// The project folder in which a path lies.
std::string projectOf(const std::string& path);
// Without its last part: the scene of an object folder, or of "project_N/scene_M/objects".
std::string parentOf(const std::string& path);

}  // namespace funsP
}  // namespace brimlake

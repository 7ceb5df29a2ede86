// The full screens of the editor. Each is opened through `Screen::leaveTo`; overlays have headers of their own.
#pragma once

#include <string>

#include "brimlake/modules/records.h"

namespace brimlake {

struct ObjectListArguments {
    std::string objectsPath;  // "project_N/scene_M/objects"
    std::string projectName;
    SceneEntry scene;
};

void scene_main();
void scene_menu();
void scene_projects();
void scene_userAgreement();
void scene_options(const std::string& projectId, const std::string& projectName);
void scene_optionsApk(const std::string& projectId, const std::string& projectName);
void scene_scenes(const std::string& projectId, const std::string& projectName);
void scene_objects(const ObjectListArguments& arguments);
void scene_scripts(const std::string& title, const std::string& objectPath, const ObjectListArguments& objectsArgs);

}  // namespace brimlake

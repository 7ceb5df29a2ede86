/*
 * Leads into a project: a lone scene is opened at its objects, while several scenes, or none, lead
 * to the scene list. `openScene` sets the project in `app` before showing the objects, because
 * that screen reads it from there.
 */
#include "brimlake/ui/openProject.h"

#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/settings.h"
#include "brimlake/ui/screens.h"

namespace brimlake {

void openScene(const std::string& projectId, const std::string& projectName, const SceneEntry& scene) {
    app.idProject = projectId;
    app.nmProject = projectName;
    scene_objects({funsP::sceneFolder(projectId, scene.id) + "/objects", projectName, scene});
}

void openProject(const std::string& projectId, const std::string& projectName) {
    const std::vector<SceneEntry> scenes = funsP::readScenes(projectId);
    if (scenes.size() == 1) {
        openScene(projectId, projectName, scenes.front());
    } else {
        scene_scenes(projectId, projectName);
    }
}

}  // namespace brimlake

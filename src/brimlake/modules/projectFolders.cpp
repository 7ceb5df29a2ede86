/*
 * Makes, lists and deletes the scenes and objects of a project, and makes whole projects. Adding
 * goes through appendScene or appendObject, which take the id, let a create function build the
 * folder, and write the list last; deleting writes the list first and then removes the folder. The
 * create functions fill a disk::NewFolder and commit it at the end, and they leave the list that
 * names the folder to their caller.
 */
#include "brimlake/modules/projectFolders.h"

#include <filesystem>
#include <random>

#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/media.h"
#include "brimlake/modules/recordCodec.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "words/common.h"

namespace brimlake::funsP {

namespace {

constexpr int projectPictureCount = 6;

std::string randomProjectPicture() {
    // Both ends of the distribution are included, so the names run from icon_1.png to icon_6.png,
    // and each number up to the count needs its picture.
    std::random_device chance;
    return "sprites/icon_" + std::to_string(std::uniform_int_distribution(1, projectPictureCount)(chance)) + ".png";
}

// An empty `at` puts the scene at the root of the new folder, as createScene does; createProject
// passes the path of scene 1 instead.
void putSceneWithBackground(const disk::NewFolder& folder, const std::string& at, Id background) {
    putScene(folder, at, {{app.words[Word::defaultBackground], background}});
    putObject(folder, objectFolder(at, background));
}

}  // namespace

SceneEntry appendScene(const std::string& project, SceneEntry entry, const MakeFolder& make) {
    std::vector<SceneEntry> scenes = readScenes(project);
    // Replaces whatever id the entry came with.
    entry.id = takeUnusedId(project, IdSlot::scene, [&](Id id) { return sceneFolder(project, id); });
    scenes.push_back(entry);
    // The counter is already stored at this point, which matters because `make` may take ids of
    // its own, as createScene does for the background. If `make` throws, the list has not been
    // touched.
    make(sceneFolder(project, entry.id));
    enterOrRemove(sceneFolder(project, entry.id), [&] { writeScenes(project, scenes); });
    return entry;
}

ObjectEntry appendObject(const std::string& scene, ObjectEntry entry, const MakeFolder& make) {
    std::vector<ObjectEntry> objects = readObjects(scene);
    // Objects are counted by project, not by scene, so all scenes of a project draw on one
    // sequence.
    entry.id = takeUnusedId(projectOf(scene), IdSlot::object, [&](Id id) { return objectFolder(scene, id); });
    objects.push_back(entry);
    make(objectFolder(scene, entry.id));
    enterOrRemove(objectFolder(scene, entry.id), [&] { writeObjects(scene, objects); });
    return entry;
}

std::vector<ObjectEntry> readRealObjects(const std::string& scene) {
    std::vector<ObjectEntry> objects = readObjects(scene);
    std::erase_if(objects, [](const ObjectEntry& entry) { return entry.isHeader(); });
    return objects;
}

// The background is the first entry that is not a header: in a list of a header, object 4 and
// object 7 it is object 4. A scene without objects has none.
std::optional<std::string> backgroundFolder(const std::string& scene) {
    const std::vector<ObjectEntry> objects = readRealObjects(scene);
    if (objects.empty()) return std::nullopt;
    return objectFolder(scene, objects.front().id);
}

SceneEntry addScene(const std::string& project, const std::string& name) {
    return appendScene(project, {name}, [&](const std::string& scene) { createScene(project, scene); });
}

ObjectEntry addObject(const std::string& scene, const std::string& name) {
    return appendObject(scene, {name},
                        [&](const std::string& object) { createObject(projectOf(scene), object, name); });
}

void deleteScene(const std::string& project, Id scene) {
    std::vector<SceneEntry> scenes = readScenes(project);
    std::erase_if(scenes, [&](const SceneEntry& entry) { return entry.id == scene; });
    writeScenes(project, scenes);
    showFailureOf([&] { deleteFolder(sceneFolder(project, scene)); });
}

void deleteObject(const std::string& scene, Id object) {
    std::vector<ObjectEntry> objects = readObjects(scene);
    // A header stays even if its id equals the one to delete.
    std::erase_if(objects, [&](const ObjectEntry& entry) { return !entry.isHeader() && entry.id == object; });
    writeObjects(scene, objects);
    showFailureOf([&] { deleteFolder(objectFolder(scene, object)); });
}

SceneEntry restartScenes(const std::string& project) {
    // With no scenes left the counter goes back to zeros, so numbering starts again at 1. Should
    // the folder of an old scene 1 still be there, takeUnusedId passes over it and the new scene
    // gets 2.
    if (readScenes(project).empty()) writeCounter(project, {});
    return addScene(project, app.words[Word::defaultScene]);
}

void createProject(const std::string& project, const std::optional<ProjectOptions>& options) {
    disk::NewFolder folder(onDisk(project));
    // Scene 1 and background 1 are fixed here and not taken from a counter, so the new counter has
    // to start with those two ids spent. Without options an empty list is stored.
    putProject(folder, {{1, 1, 0, 0}}, {app.words[Word::defaultScene], 1}, options ? encodeOptions(*options) : "[]");
    putPicture(folder, iconFile(""), randomProjectPicture());
    putSceneWithBackground(folder, sceneFolder("", 1), 1);
    folder.commit();
}

void createScene(const std::string& project, const std::string& scene) {
    // Taken from the project's counter before the folder is begun, so a failure further on costs
    // only a number.
    const Id background = takeId(project, IdSlot::object);
    disk::NewFolder folder(onDisk(scene));
    putSceneWithBackground(folder, "", background);
    folder.commit();
}

// The object's first picture must already wait in the image staging file. It is listed under the
// object's own name, and the empty folder given to mediaFile makes its path relative to the new
// folder.
void createObject(const std::string& project, const std::string& object, const std::string& name) {
    const Id image = takeId(project, IdSlot::image);
    disk::NewFolder folder(onDisk(object));
    folder.copyIn(onDisk(stagingFile(MediaKind::image)), mediaFile("", MediaKind::image, image));
    putObject(folder, "", {{name, image}});
    folder.commit();
}

void deleteFolder(const std::string& folder) {
    // An empty path or "." would be the documents directory itself.
    const std::filesystem::path last = std::filesystem::path(folder).filename();
    // A path that ends in a slash has an empty last part too, and is refused with the rest.
    if (last.empty() || last == ".") throw Error(Problem::cannotDelete, folder);
    disk::remove(onDisk(folder));
}

}  // namespace brimlake::funsP

/*
 * Clears the stage, brings the carried project's folder up to date and then opens the game scene.
 * The settings are written last, after a finished install, so a failed one throws before anything
 * is recorded and the next start tries again.
 */
#include "ApkLogic.h"

#include <iostream>

#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/modules/funsP.h"
#include "brimlake/modules/playerPackage.h"
#include "brimlake/settings/settings.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "platform/storage/zip.h"
#include "words/storage.h"

namespace brimlake {
namespace {

// Folds two failures into false: an empty result from unpackProject and a BadArchive thrown on the
// way. Other exceptions pass through to the caller.
bool unpackCarried(const std::string& archive, const disk::NewFolder& folder, const std::string& project) try {
    return funsP::unpackProject(archive, folder, utils.onDesktopRoad() ? project + "/" : "").has_value();
} catch (const zip::BadArchive&) {
    return false;
}

void install(const std::string& project) {
    const std::string archive = host().executableDirectory() + "/" +
                                (utils.onDesktopRoad() ? playerPackage::desktopArchive : playerPackage::androidArchive);
    disk::NewFolder folder(absolutePath(documentFile(project)));
    if (!unpackCarried(archive, folder, project)) {
        std::cerr << "error import file exe build" << std::endl;
        throw Error(app.words.filled(Word::gameFileBroken, "file", archive));
    }
    folder.commitOver();
}

void installIfOutdated(const std::string& project) {
    const std::string version = utils.isSim ? "1.0" : host().system().appVersion;
    StoredSettings settings = funsP::readSettings();
    // A higher recorded number also counts: with projectNumber 3 and an equal version, a stored 5
    // is accepted and a stored 2 installs again.
    const bool isRecorded = settings.counterProjects >= playerPackage::projectNumber && settings.appVersion == version;
    if (isRecorded && disk::isFolder(absolutePath(documentFile(project)))) return;

    install(project);
    settings.appVersion = version;
    settings.counterProjects = playerPackage::projectNumber;
    funsP::writeSettings(settings);
}

}  // namespace

void startPlayer() {
    // Walks a copy, since removing a root changes the stage's own list.
    for (const auto& root : std::vector(stage()->children())) root->remove();
    app.idProject = funsP::projectFolder(playerPackage::projectNumber);
    installIfOutdated(app.idProject);
    scene_run_game(funsP::quit);
}

}  // namespace brimlake

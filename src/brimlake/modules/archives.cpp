#include "brimlake/modules/archives.h"

#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/jsonText.h"
#include "brimlake/modules/names.h"
#include "brimlake/modules/newProjects.h"
#include "brimlake/modules/notices.h"
#include "brimlake/modules/recordCodec.h"
#include "brimlake/settings/settings.h"
#include "platform/core/files.h"
#include "platform/core/strings.h"
#include "platform/engine.h"
#include "platform/storage/zip.h"
#include "plugins/export.h"
#include "plugins/import.h"
#include "words/common.h"

namespace brimlake::funsP {

namespace {

constexpr const char* importStaging = "importfile.zip";
constexpr const char* exportStaging = "export.zip";

std::string importedName(const ProjectOptions& options) {
    const std::string name = options.name.value_or("");
    return trimmed(name).empty() ? app.words[Word::sampleProject] : name;
}

// Nothing when the archive is refused.
std::optional<ProjectEntry> importStaged() try {
    StoredSettings settings = readSettings();
    const std::string id = takeProjectFolder(settings);
    disk::NewFolder folder(onDisk(id));
    const std::optional<ProjectOptions> options = unpackProject(onDisk(importStaging), folder);
    if (!options) {
        // An archive that could be unpacked has used its number up.
        writeSettings(settings);
        return {};
    }
    folder.commit();
    const ProjectEntry project{uniqueName(importedName(*options), namesOf(settings.projects)), id};
    enterProject(settings, project);
    return project;
} catch (const zip::BadArchive&) {
    return {};
}

// A device may still be copying the picked file when the user starts a game, which keeps everyone from the store.
void onceUnguarded(Action work) {
    if (!settingsAreGuarded()) return work();
    stage()->keep<Subscription>(engine().simulation.listen([work = std::move(work)]() mutable {
        if (work && !settingsAreGuarded()) std::exchange(work, {})();
    }));
}

void packProject(const std::string& project, const std::string& name, const std::string& archive) {
    ProjectOptions options = readOptions(project);
    options.name = name;
    writeOptions(project, options);
    zip::pack(onDisk(project), archive, utils.onDesktopRoad() ? zip::Compression::deflate : zip::Compression::none);
}

// A slash in a project's name would send the dialog to another folder.
std::string suggestedFileName(const std::string& name) {
    return replaceAll(onOneLine(name), "/", "_") + ".brim";
}

}  // namespace

std::optional<ProjectOptions> unpackProject(const std::string& archive, const disk::NewFolder& folder,
                                            const std::string& prefix) {
    zip::unpack(archive, folder, prefix);
    const std::string optionsFile = folder.path() + "/options.txt";
    if (!disk::isFile(optionsFile)) return {};

    const std::string text = disk::readWhole(optionsFile);
    try {
        requireShape(parseJson(text).is_object());
        return decodeOptions(text);
    } catch (const WrongShape&) {
        return {};
    }
}

void importProject(std::function<void(const ProjectEntry&)> done) {
    disk::remove(onDisk(importStaging));
    plugins::import::show("*/*", onDisk(importStaging), [done](const PickResult& picked) {
        if (!picked.isOk) return;
        onceUnguarded([done] {
            if (const std::optional<ProjectEntry> project = importStaged()) return done(*project);
            disk::removeQuietly(onDisk(importStaging));
            showRefusal(app.words[Word::notAProject]);
        });
    });
}

void exportProject(const std::string& project, const std::string& name, std::function<void()> handedOver) {
    const std::string archive = absolutePath(temporaryFile(exportStaging));
    packProject(project, name, archive);
    handOverArchive(archive, name, [archive, handedOver] {
        disk::removeQuietly(archive);
        if (handedOver) handedOver();
    });
}

std::string exportForBuilder(const std::string& project, const std::string& name) {
    const std::string archive = onDisk(exportStaging);
    packProject(project, name, archive);
    return archive;
}

void handOverArchive(const std::string& archive, const std::string& name, std::function<void()> handedOver) {
    plugins::exportFile({archive, suggestedFileName(name), std::move(handedOver)});
}

}  // namespace brimlake::funsP

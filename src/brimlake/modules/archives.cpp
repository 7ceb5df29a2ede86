#include "brimlake/modules/archives.h"

#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/jsonText.h"
#include "brimlake/modules/names.h"
#include "brimlake/modules/newProjects.h"
#include "brimlake/modules/notices.h"
#include "brimlake/modules/recordCodec.h"
#include "brimlake/settings/settings.h"
#include "platform/background.h"
#include "platform/core/files.h"
#include "platform/core/strings.h"
#include "platform/engine.h"
#include "platform/storage/zip.h"
#include "plugins/export.h"
#include "plugins/import.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake::funsP {

namespace {

// Shows the screen busy now, and answers what ends that.
Action busyFor(const ShowBusy& showBusy, WordId doing) {
    return showBusy ? showBusy(doing) : Action{};
}

constexpr const char* importStaging = "importfile.zip";
constexpr const char* exportStaging = "export.zip";

std::string importedName(const ProjectOptions& options) {
    const std::string name = options.name.value_or("");
    return trimmed(name).empty() ? app.words[Word::sampleProject] : name;
}

// What unpacking found in the archive.
enum class Unpacked { project, notAProject, refused };

// Work for the background: the folder is complete, or gone again.
Unpacked unpackStaged(const std::string& archive, const std::string& destination,
                      std::optional<ProjectOptions>& found) {
    try {
        disk::NewFolder folder(destination);
        found = unpackProject(archive, folder);
        if (!found) return Unpacked::notAProject;
        folder.commit();
        return Unpacked::project;
    } catch (const zip::BadArchive&) {
        return Unpacked::refused;
    }
}

void importStaged(const std::function<void(const ProjectEntry&)>& done, const ShowBusy& showBusy) {
    const auto settings = std::make_shared<StoredSettings>(readSettings());
    const std::string id = takeProjectFolder(*settings);
    const auto options = std::make_shared<std::optional<ProjectOptions>>();
    const auto unpack = [archive = onDisk(importStaging), destination = onDisk(id), options] {
        return unpackStaged(archive, destination, *options);
    };
    const auto list = [settings, id, options, done](Unpacked outcome) {
        // An archive that could be unpacked has used its number up.
        if (outcome == Unpacked::notAProject) writeSettings(*settings);
        if (outcome != Unpacked::project) {
            disk::removeQuietly(onDisk(importStaging));
            return showRefusal(app.words[Word::notAProject]);
        }
        const ProjectEntry project{uniqueName(importedName(**options), namesOf(settings->projects)), id};
        enterProject(*settings, project);
        done(project);
    };
    inBackground<Unpacked>(unpack, list, busyFor(showBusy, Word::unpackingProject));
}

// A device may still be copying the picked file when the user starts a game, which keeps everyone from the store.
void onceUnguarded(Action work) {
    if (!settingsAreGuarded()) return work();
    stage()->keep<Subscription>(engine().simulation.listen([work = std::move(work)]() mutable {
        if (work && !settingsAreGuarded()) std::exchange(work, {})();
    }));
}

// The name is written at once; the packing is work for the background, and `packed` follows it.
void packProject(const std::string& project, const std::string& name, const std::string& archive,
                 const ShowBusy& showBusy, Action packed) {
    ProjectOptions options = readOptions(project);
    options.name = name;
    writeOptions(project, options);
    const auto compression = utils.onDesktopRoad() ? zip::Compression::deflate : zip::Compression::none;
    inBackground([folder = onDisk(project), archive, compression] { zip::pack(folder, archive, compression); },
                 std::move(packed), busyFor(showBusy, Word::packingProject));
}

// A slash in a project's name would send the dialog to another folder.
std::string suggestedFileName(const std::string& name) {
    return replaceAll(onOneLine(name), "/", "_") + ".brim";
}

plugins::ExportRequest savingRequest(const std::string& archive, const std::string& name,
                                     std::function<void()> handedOver, ShowBusy showBusy) {
    return {archive, suggestedFileName(name), std::move(handedOver),
            [showBusy = std::move(showBusy)] { return busyFor(showBusy, Word::savingArchive); }};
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

void importProject(std::function<void(const ProjectEntry&)> done, ShowBusy showBusy) {
    disk::remove(onDisk(importStaging));
    plugins::import::show("*/*", onDisk(importStaging), [done, showBusy](const PickResult& picked) {
        if (!picked.isOk) return;
        onceUnguarded([done, showBusy] { importStaged(done, showBusy); });
    });
}

void exportProject(const std::string& project, const std::string& name, std::function<void()> handedOver,
                   ShowBusy showBusy) {
    const std::string archive = absolutePath(stagingFile(exportStaging));
    packProject(project, name, archive, showBusy, [archive, name, handedOver, showBusy] {
        // A device's share sheet comes up by itself, and this says why.
        toast(app.words[Word::exportStarted]);
        plugins::ExportRequest request = savingRequest(archive, name, handedOver, showBusy);
        // A cancelled or failed save must not leave a copy of the whole project behind either. Deleting a large file
        // takes a while too.
        request.released = [archive] { inBackground([archive] { disk::removeQuietly(archive); }, {}); };
        plugins::exportFile(std::move(request));
    });
}

void exportForBuilder(const std::string& project, const std::string& name,
                      std::function<void(const std::string& archive)> packed, ShowBusy showBusy) {
    const std::string archive = onDisk(exportStaging);
    packProject(project, name, archive, showBusy, [archive, packed] { packed(archive); });
}

void handOverArchive(const std::string& archive, const std::string& name, std::function<void()> handedOver,
                     ShowBusy showBusy) {
    plugins::exportFile(savingRequest(archive, name, std::move(handedOver), std::move(showBusy)));
}

}  // namespace brimlake::funsP

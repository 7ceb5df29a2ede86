/*
 * Finds the name behind an id, reading the list of its kind on the first request and answering
 * from memory afterwards. The readers use the project, scene and object ids in app as they stand
 * at that first read, so a later change of those does not refresh a list already held.
 */
#include "brimlake/uiModules/scriptNames.h"

#include "brimlake/gameAndBlocks/blocks/dataLists.h"
#include "brimlake/modules/projectFolders.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/messages.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"

namespace brimlake {
namespace {

using Names = std::map<Id, std::string>;

template <typename Entry>
Names byId(const std::vector<Entry>& entries) {
    Names names;
    // If two entries share an id, emplace keeps the first one's name.
    for (const Entry& entry : entries) names.emplace(entry.id, entry.name);
    return names;
}

Names backgroundImages() {
    const auto background = funsP::backgroundFolder(app.idScene);
    return background ? byId(funsP::readMedia(*background, MediaKind::image)) : Names{};
}

Names readNames(const std::string& kind) {
    if (kind == "function") return byId(funsP::readFunctions(app.idScene));
    if (kind == "objects") return byId(funsP::readRealObjects(app.idScene));
    if (kind == "backgrounds") return backgroundImages();
    if (kind == "scenes") return byId(funsP::readScenes(app.idProject));
    if (kind == "images") return byId(funsP::readMedia(app.idObject, MediaKind::image));
    if (kind == "sounds") return byId(funsP::readMedia(app.idObject, MediaKind::sound));
    if (kind == "videos") return byId(funsP::readMedia(app.idObject, MediaKind::video));
    if (const auto list = DataList::storedAs(kind)) return byId(list->read());
    return {};
}

}  // namespace

std::optional<std::string> ScriptNames::find(const std::string& kind, std::optional<Id> id) const {
    if (!id) return std::nullopt;
    // The empty list is stored before the reading starts. If that throws an Error, the empty list
    // stays, so a script with ten references to the same kind brings one message and not ten. An
    // unknown kind is remembered as empty in the same way.
    const auto [list, isNew] = lists_.try_emplace(kind);
    if (isNew) {
        try {
            list->second = readNames(kind);
        } catch (const Error& failure) {
            tellUser(describeFailure(failure));
        }
    }
    const auto found = list->second.find(*id);
    if (found == list->second.end()) return std::nullopt;
    return found->second;
}

}  // namespace brimlake

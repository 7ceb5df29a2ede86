/*
 * Builds the rows of a selector cell from fixed choices and from lists read anew on each call.
 * choiceRows() picks the source by the cell's kind, and most sources put their special rows, such
 * as creation, in front of the project's entries. A row carries the complete selector to store, so
 * the caller need not know where it came from.
 */
#include "brimlake/ui/scripts/choiceRows.h"

#include <algorithm>

#include "brimlake/gameAndBlocks/blocks/dataLists.h"
#include "brimlake/gameAndBlocks/blocks/fixedChoices.h"
#include "brimlake/modules/projectFolders.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/settings.h"
#include "brimlake/ui/scripts/newItems.h"
#include "words/blockCells.h"
#include "words/objectEditor.h"

namespace brimlake {
namespace {

using Rows = std::vector<ChoiceRow>;

// Appends the entries as plain picks: the action is left at its default, and the selector joins
// the given kind with the entry's id.
template <typename Entry>
Rows followedBy(Rows rows, const std::string& kind, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) rows.push_back({entry.name, {kind, entry.id}});
    return rows;
}

Rows creationRow() {
    return {{.label = app.words[Word::newItem], .action = ChoiceAction::create}};
}

Rows fixedRows(PartKind kind) {
    Rows rows;
    for (const FixedChoice& choice : fixedChoices(kind)) rows.push_back({choice.label, choice.answer});
    return rows;
}

// Without the background and the edited object.
std::vector<ObjectEntry> otherObjects() {
    auto objects = funsP::readRealObjects(app.idScene);
    // The background is the first entry and goes by position, so it must go before the filter
    // shifts the list. From background, A and B with A edited, B remains; with the background
    // edited, A and B do. An empty list has no first entry to erase.
    if (!objects.empty()) objects.erase(objects.begin());
    std::erase_if(
        objects, [](const ObjectEntry& object) { return funsP::objectFolder(app.idScene, object.id) == app.idObject; });
    return objects;
}

Rows objectRows(const std::string& blockType) {
    // Collision events may name any object of the scene, the background and the edited one
    // included.
    const auto objects = isCollisionEvent(blockType) ? funsP::readRealObjects(app.idScene) : otherObjects();
    // The leading row stands for no object: its selector has a kind but no id.
    return followedBy({{noObjectLabel(blockType), {"objects"}}}, "objects", objects);
}

Rows sceneRows() {
    auto scenes = funsP::readScenes(app.idProject);
    // The scene being edited is left out; it is recognised by its folder, since app.idScene holds
    // that and not the bare id.
    std::erase_if(scenes,
                  [](const SceneEntry& scene) { return funsP::sceneFolder(app.idProject, scene.id) == app.idScene; });
    return followedBy(creationRow(), "scenes", scenes);
}

Rows functionRows(const Selector& chosen) {
    const auto functions = funsP::readFunctions(app.idScene);
    Rows rows = creationRow();
    // An empty cell, or one whose function is no longer in the scene, gets no rename row. The
    // caller relies on this when it reads the id.
    if (std::ranges::find(functions, chosen.value.id(), &FunctionEntry::id) != functions.end()) {
        rows.push_back({.label = app.words[Word::renameFunctionRow], .action = ChoiceAction::rename});
    }
    return followedBy(rows, "function", functions);
}

Rows variableRows(VariableKind kind) {
    Rows rows = creationRow();
    for (const Locality locality : {Locality::local, Locality::global}) {
        // Locals come before globals, and each row takes the stored kind of the list it was read
        // from.
        const DataList list{kind, locality};
        rows = followedBy(rows, list.storedKind(), list.read());
    }
    return rows;
}

Rows mediaRows(PartKind kind) {
    // The part kind decides both whose media are read and which sort, while the selector stores
    // the name of the part kind itself.
    const MediaList list = mediaListOf(kind);
    return followedBy(creationRow(), kindName(kind), funsP::readMedia(list.object, list.kind));
}

}  // namespace

std::vector<ChoiceRow> choiceRows(PartKind kind, const std::string& blockType, const Selector& chosen) {
    switch (kind) {
        // These objects are stored under "goTo", not "objects", to match the cell they are offered
        // in.
        case PartKind::goTo: return followedBy(fixedRows(kind), "goTo", otherObjects());
        case PartKind::objects: return objectRows(blockType);
        case PartKind::scenes: return sceneRows();
        case PartKind::function: return functionRows(chosen);
        case PartKind::variables: return variableRows(VariableKind::variable);
        case PartKind::arrays: return variableRows(VariableKind::array);
        case PartKind::backgrounds:
        case PartKind::images:
        case PartKind::sounds:
        case PartKind::videos: return mediaRows(kind);
        default: return fixedRows(kind);
    }
}

}  // namespace brimlake

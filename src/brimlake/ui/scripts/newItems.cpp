/*
 * Creates the item behind a row of a choice list and hands its selector back. createItem() picks
 * the route by kind: scenes, functions, variables and arrays go through a name dialog, the other
 * kinds through the file picker. On each route the item is stored first and the callback is called
 * last, so a write that throws reports no item. The project, scene and object worked on come from
 * `app`.
 */
#include "brimlake/ui/scripts/newItems.h"

#include <algorithm>

#include "brimlake/modules/media.h"
#include "brimlake/modules/projectFolders.h"
#include "brimlake/settings/settings.h"
#include "brimlake/ui/scripts/variableDialog.h"
#include "brimlake/uiModules/names.h"
#include "platform/core/error.h"
#include "words/common.h"
#include "words/objectEditor.h"

namespace brimlake {
namespace {

// `add` stores the item under the name that the user gives, and answers the pair that names it.
void askForNew(WordId title, WordId description, WordId preset, const std::vector<std::string>& taken,
               Selector (*add)(const std::string& name), const ItemCreated& created) {
    // `add` is a plain function pointer and carries no state, so it reads the open project or
    // scene from `app` at the moment the name is confirmed.
    askForName({.title = title,
                .description = description,
                .taken = taken,
                .initial = uniqueName(app.words[preset], taken),
                .named = [add, created](const std::string& name) { created(add(name)); }});
}

Selector addScene(const std::string& name) {
    return {"scenes", funsP::addScene(app.idProject, name).id};
}

// The function goes to the front of the list with one use already counted. A caller that also
// passed its id to moveFunctionUse() as `to` would raise the count to 2.
Selector addFunction(const std::string& name) {
    auto functions = funsP::readFunctions(app.idScene);
    const Id id = funsP::nextFrontId(functions);
    functions.insert(functions.begin(), {.id = id, .name = name, .useCount = 1});
    funsP::writeFunctions(app.idScene, functions);
    return {"function", id};
}

// The id is worked out from the list before the new entry joins it. The selector's kind comes from
// the list, since it depends on which list was chosen.
Selector addVariable(const DataList& list, const std::string& name) {
    auto entries = list.read();
    const Id id = funsP::nextFrontId(entries);
    entries.insert(entries.begin(), {.id = id, .name = name});
    list.write(entries);
    return {list.storedKind(), id};
}

// The user picks the locality only inside the dialog, so the names of both lists count as taken: a
// local "score" also rules out "score" for a global one.
void createVariable(VariableKind kind, const ItemCreated& created) {
    std::vector<std::string> taken;
    for (const Locality locality : {Locality::local, Locality::global}) {
        for (const VariableEntry& entry : DataList{kind, locality}.read()) taken.push_back(entry.name);
    }
    const bool isArray = kind == VariableKind::array;
    askForVariable(isArray ? Word::newArrayTitle : Word::newVariableTitle, taken,
                   uniqueName(app.words[isArray ? Word::defaultArray : Word::defaultVariable], taken),
                   [kind, created](const std::string& name, Locality locality) {
                       created(addVariable({kind, locality}, name));
                   });
}

// The list is settled before the picker opens and captured by value, so a late answer is stored
// with the object that was open at the start, even if `app.idObject` has changed since.
void importMedium(PartKind kind, const Ref<DisplayObject>& owner, const ItemCreated& created) {
    const MediaList list = mediaListOf(kind);
    const auto add = [kind, list, created](const PickResult& picked) {
        if (!picked.isOk) return;
        // Read after the pick, so that names added while the picker was open are avoided too.
        const auto taken = namesOf(funsP::readMedia(list.object, list.kind));
        const std::string name = uniqueName(funsP::defaultName(picked), taken);
        created({kindName(kind), funsP::addPickedMedium(list.object, list.kind, name).id});
    };
    funsP::pickMedium(list.kind, whileAlive(owner, add));
}

// Throws when the scene has no background folder, so for backgrounds mediaListOf() can fail before
// a picker opens.
std::string sceneBackground() {
    if (const auto folder = funsP::backgroundFolder(app.idScene)) return *folder;
    throw Error(Problem::damaged, app.idScene + "/objects.txt");
}

}  // namespace

void createItem(PartKind kind, const Ref<DisplayObject>& owner, ItemCreated created) {
    switch (kind) {
        case PartKind::scenes:
            return askForNew(Word::newSceneTitle, Word::sceneName, Word::defaultScene,
                             namesOf(funsP::readScenes(app.idProject)), addScene, created);
        case PartKind::function:
            return askForNew(Word::newFunctionTitle, Word::newFunctionName, Word::defaultFunction,
                             namesOf(funsP::readFunctions(app.idScene)), addFunction, created);
        case PartKind::variables: return createVariable(VariableKind::variable, created);
        case PartKind::arrays: return createVariable(VariableKind::array, created);
        // Images, backgrounds, sounds and videos end here. This is the one route that needs
        // `owner`.
        default: return importMedium(kind, owner, created);
    }
}

void renameFunction(Id function, Action renamed) {
    const auto functions = funsP::readFunctions(app.idScene);
    // For an unknown id the index equals the size of the list, and no dialog opens.
    const std::size_t index = std::ranges::find(functions, function, &FunctionEntry::id) - functions.begin();
    if (index == functions.size()) return;
    askForName({.title = Word::renameFunctionTitle,
                .taken = namesOf(functions),
                .initial = functions[index].name,
                .named = [functions, index, renamed](const std::string& name) {
                    // The captured list is const inside the lambda, so the new name goes into a
                    // copy.
                    auto changed = functions;
                    changed[index].name = name;
                    funsP::writeFunctions(app.idScene, changed);
                    renamed();
                }});
}

// Each comparison counts as 0 or 1. From 3 to 7, function 3 changes by -1, function 7 by +1 and
// the others by 0. Equal ids cancel out, and an absent id matches no function.
void moveFunctionUse(std::optional<Id> from, std::optional<Id> to) {
    auto functions = funsP::readFunctions(app.idScene);
    for (FunctionEntry& function : functions) function.useCount += (function.id == to) - (function.id == from);
    funsP::writeFunctions(app.idScene, functions);
}

MediaList mediaListOf(PartKind kind) {
    switch (kind) {
        case PartKind::backgrounds: return {sceneBackground(), MediaKind::image};
        case PartKind::sounds: return {app.idObject, MediaKind::sound};
        case PartKind::videos: return {app.idObject, MediaKind::video};
        default: return {app.idObject, MediaKind::image};
    }
}

}  // namespace brimlake

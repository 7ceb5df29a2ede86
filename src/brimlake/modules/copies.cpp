/*
 * Copies objects, scenes and whole projects as folders, giving what is copied fresh ids and
 * rewriting the scripts that refer to them. The public functions build a `Copy`, which fills a new
 * folder and commits it last. Media and objects take their ids from the project's counter, and
 * each old id is kept beside its new one in a map per selector kind. A script is therefore copied
 * only after the maps it needs are filled.
 */
#include "brimlake/modules/copies.h"

#include <map>

#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/recordCodec.h"
#include "platform/core/error.h"

namespace brimlake::funsP {

namespace {

using IdMap = std::map<Id, Id>;
// Old ids to new ones, by the kind of selector pair that holds them. Kinds that are not here keep their ids.
using Renumbering = std::map<std::string, IdMap>;

// Nothing for an id of something that no longer exists.
std::optional<Id> renumbered(const IdMap& ids, Id old) {
    const auto found = ids.find(old);
    return found == ids.end() ? std::nullopt : std::optional(found->second);
}

// With images 4 and 9 copied as 12 and 13, an image selector of 9 becomes 13, and one of 5, which
// is in no map, is emptied. A selector that holds no id stays as it is.
void renumber(Parameter& parameter, const Renumbering& renumbering) {
    if (auto* pair = std::get_if<Selector>(&parameter)) {
        const auto ids = renumbering.find(pair->kind);
        const std::optional<Id> old = pair->value.id();
        if (ids != renumbering.end() && old) pair->value = renumbered(ids->second, *old);
    } else if (auto* formula = std::get_if<Formula>(&parameter); formula && renumbering.contains("objects")) {
        // Formulas refer to objects only through these tokens. When a single object is copied
        // there is no "objects" map, and they keep their ids.
        for (FormulaToken& token : *formula) {
            if (!token.value.is("touchesObject2") || !token.objectId) continue;
            token.objectId = renumbered(renumbering.at("objects"), *token.objectId);
        }
    }
}

// One copy in the making. A `source` is a folder in the documents directory, an `at` one inside the copy.
class Copy {
public:
    // The source is checked before anything is copied from it, and a missing one throws.
    Copy(const std::string& source, const std::string& destination, Counter counter)
        : source_(source), counter_(std::move(counter)), folder_(onDisk(destination)) {
        if (!disk::isFolder(onDisk(source))) throw Error(Problem::cannotRead, source);
    }

    // The belongings are an argument of `copyScript`, so their ids are mapped before the script is
    // read.
    void ofObject(const std::string& project) {
        copyScript(source_, "", copyBelongings(source_, ""));
        commitWithin(project);
    }

    void ofScene(const std::string& project) {
        copyScene(source_, "");
        commitWithin(project);
    }

    // The counter goes into the new folder after the scenes, so that it includes the ids they
    // took. The source project is not written to.
    void ofProject() {
        copyIfPresent(iconFile(source_), iconFile(""));
        for (const char* list : {"variables", "arrays", "scenes", "options"}) copyAsText(source_, "", list);
        for (const SceneEntry& scene : readScenes(source_)) {
            copyScene(sceneFolder(source_, scene.id), sceneFolder("", scene.id));
        }
        putList(folder_, "", "counter", encodeEntries(counter_.slots));
        folder_.commit();
    }

private:
    // The counter is written first: if the commit fails, some ids are skipped, but none that the
    // copy holds is given out again.
    void commitWithin(const std::string& project) {
        writeCounter(project, counter_);
        folder_.commit();
    }

    // The text goes over undecoded, so any ids in it stay as they were.
    void copyAsText(const std::string& source, const std::string& at, const char* list) {
        putList(folder_, at, list, readSave(pathIn(source, list)));
    }

    void copyIfPresent(const std::string& file, const std::string& name) {
        if (disk::exists(onDisk(file))) folder_.copyIn(onDisk(file), name);
    }

    // An entry whose file is missing still gets a fresh id and stays in the list, so selectors of
    // it remain set.
    IdMap copyMedia(const std::string& source, const std::string& at, MediaKind kind) {
        IdMap ids;
        std::vector<MediaEntry> media = readMedia(source, kind);
        for (MediaEntry& medium : media) {
            const Id fresh = counter_.take(factsOf(kind).slot);
            copyIfPresent(mediaFile(source, kind, medium.id), mediaFile(at, kind, fresh));
            ids[medium.id] = fresh;
            medium.id = fresh;
        }
        putList(folder_, at, factsOf(kind).list, encodeEntries(media));
        return ids;
    }

    // All of an object but its script.
    Renumbering copyBelongings(const std::string& source, const std::string& at) {
        for (const char* list : {"variables", "arrays"}) copyAsText(source, at, list);
        Renumbering renumbering;
        for (const MediaKind kind : {MediaKind::image, MediaKind::sound, MediaKind::video}) {
            renumbering[factsOf(kind).list] = copyMedia(source, at, kind);
        }
        return renumbering;
    }

    void copyScript(const std::string& source, const std::string& at, const Renumbering& renumbering) {
        Script script = readScript(source);
        for (BlockRecord& record : script) {
            for (Parameter& parameter : record.params) renumber(parameter, renumbering);
        }
        putList(folder_, at, "scripts", encodeEntries(script));
    }

    void copyScene(const std::string& source, const std::string& at) {
        copyAsText(source, at, "functions");
        copyIfPresent(iconFile(source), iconFile(at));

        // A script may name an object further down, so every id is given before any script is copied.
        std::vector<ObjectEntry> objects = readObjects(source);
        IdMap objectIds;
        for (const ObjectEntry& object : objects) {
            if (!object.isHeader()) objectIds[object.id] = counter_.take(IdSlot::object);
        }

        // "backgrounds" starts empty rather than absent, so that a background selector is emptied,
        // not left with an old id, when the first entry is a header.
        Renumbering renumbering{{"objects", objectIds}, {"goTo", objectIds}, {"backgrounds", {}}};
        for (ObjectEntry& object : objects) {
            // Headers stay in the list with their ids, but have no folder to copy.
            if (object.isHeader()) continue;
            const std::string from = objectFolder(source, object.id);
            object.id = objectIds.at(object.id);
            const std::string to = objectFolder(at, object.id);
            // This replaces the media maps of the object before, since media ids are looked up per
            // object.
            for (auto& [kind, ids] : copyBelongings(from, to)) renumbering[kind] = std::move(ids);
            // Backgrounds are the images of the first object. Its map is kept under its own kind,
            // because "images" is replaced at the next object.
            if (&object == &objects.front()) renumbering["backgrounds"] = renumbering["images"];
            copyScript(from, to, renumbering);
        }
        putList(folder_, at, "objects", encodeEntries(objects));
    }

    std::string source_;
    Counter counter_;
    disk::NewFolder folder_;
};

}  // namespace

ObjectEntry duplicateObject(const std::string& scene, const ObjectEntry& source, const std::string& name) {
    ObjectEntry entry = source;
    entry.name = name;
    return appendObject(scene, entry, [&](const std::string& object) {
        copyObject(objectFolder(scene, source.id), object, projectOf(scene));
    });
}

// The entry starts with id 0 and keeps the source's surplus; the folder to fill comes from
// `appendScene`.
SceneEntry duplicateScene(const std::string& project, const SceneEntry& source, const std::string& name) {
    return appendScene(project, {name, 0, source.surplus},
                       [&](const std::string& scene) { copyScene(project, sceneFolder(project, source.id), scene); });
}

// References to other objects keep their ids, which suits a copy within the same scene.
void copyObject(const std::string& source, const std::string& destination, const std::string& project) {
    Copy(source, destination, readCounter(project)).ofObject(project);
}

void copyScene(const std::string& project, const std::string& source, const std::string& destination) {
    Copy(source, destination, readCounter(project)).ofScene(project);
}

// Slots of 5, 40, 12 and 3 become 5, 0, 0 and 0. Keeping the first prevents a scene added later
// from getting the id of a copied one.
void copyProject(const std::string& source, const std::string& destination) {
    // Scenes keep their ids; everything else is numbered afresh.
    Copy(source, destination, {{readCounter(source).slots.front(), 0, 0, 0}}).ofProject();
}

}  // namespace brimlake::funsP

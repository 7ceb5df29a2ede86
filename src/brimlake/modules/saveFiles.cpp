/*
 * Turns the typed lists of a project into text files and back. A read takes its text from readSave
 * and passes it through a decoder in readDecoded; a write encodes first and then has writeSave
 * replace the whole file. For the lists, a wrong shape met while reading becomes an error that
 * names the file. Nothing is cached between calls, so a change means reading a list, editing that
 * copy and writing all of it back.
 */
#include "brimlake/modules/saveFiles.h"

#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/jsonText.h"
#include "brimlake/modules/recordCodec.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

namespace brimlake::funsP {

namespace {

// Only WrongShape is translated here; any other exception from the read or the decoder passes
// through as it was thrown. The extension is added for the message because savePath lacks it.
template <typename Decode>
auto readDecoded(const std::string& savePath, Decode decode) {
    try {
        return decode(readSave(savePath));
    } catch (const WrongShape&) {
        throw Error(Problem::damaged, savePath + ".txt");
    }
}

template <typename Entry>
std::vector<Entry> readList(const std::string& folder, const char* list) {
    return readDecoded(pathIn(folder, list), decodeEntries<Entry>);
}

template <typename Entry>
void writeList(const std::string& folder, const char* list, const std::vector<Entry>& entries,
               Writing writing = Writing::durable) {
    try {
        // Encoding finishes before writeSave is entered, so entries that cannot be encoded leave
        // the old file as it was. An inGame write drops that failure just as writeSave drops a
        // disk failure.
        writeSave(pathIn(folder, list), encodeEntries(entries), writing);
    } catch (const WrongShape&) {
        if (writing == Writing::durable) throw Error(Problem::cannotWrite, pathIn(folder, list) + ".txt");
    }
}

// Global and local lists share these two file names; only the owner's folder tells them apart.
const char* listOf(VariableKind kind) {
    return kind == VariableKind::variable ? "variables" : "arrays";
}

}  // namespace

std::string readSave(const std::string& savePath) {
    return readFile(documentFile(savePath + ".txt")).value_or("[]");
}

void writeSave(const std::string& savePath, const std::string& text, Writing writing) {
    const bool isDurable = writing == Writing::durable;
    try {
        // The flush choice and the handling of failure go together: a caller that does not wait
        // for the disk is not told of an Error either.
        disk::replaceFile(onDisk(savePath + ".txt"), text, isDurable ? disk::Flush::now : disk::Flush::later);
    } catch (const Error&) {
        if (isDurable) throw;
    }
}

bool fileExists(const std::string& path) {
    // The path test comes first, so a refused path answers false without the disk being asked. A
    // folder also answers false.
    return staysInside(path) && disk::isFile(onDisk(path));
}

std::vector<SceneEntry> readScenes(const std::string& project) {
    return readList<SceneEntry>(project, "scenes");
}

void writeScenes(const std::string& project, const std::vector<SceneEntry>& scenes) {
    writeList(project, "scenes", scenes);
}

std::vector<ObjectEntry> readObjects(const std::string& scene) {
    std::vector<ObjectEntry> objects = readList<ObjectEntry>(scene, "objects");
    // A copied or imported project remembers pictures under its former folder, which is now somebody else's.
    for (ObjectEntry& object : objects) {
        if (!object.lastRun || !object.lastRun->path) continue;
        // A reference, so that the reset below changes the entry in the list and not a copy.
        std::optional<std::string>& path = object.lastRun->path;
        // Only the path is dropped; the rest of lastRun stays. For a scene in project_5, a picture
        // remembered under project_2 is forgotten. The file itself keeps the old path until the
        // list is next written.
        if (!staysInside(*path) || projectOf(*path) != projectOf(scene)) path.reset();
    }
    return objects;
}

void writeObjects(const std::string& scene, const std::vector<ObjectEntry>& objects) {
    writeList(scene, "objects", objects);
}

std::vector<FunctionEntry> readFunctions(const std::string& scene) {
    return readList<FunctionEntry>(scene, "functions");
}

void writeFunctions(const std::string& scene, const std::vector<FunctionEntry>& functions) {
    writeList(scene, "functions", functions);
}

Script readScript(const std::string& object) {
    return readList<BlockRecord>(object, "scripts");
}

void writeScript(const std::string& object, const Script& script) {
    writeList(object, "scripts", script);
}

std::vector<MediaEntry> readMedia(const std::string& object, MediaKind kind) {
    return readList<MediaEntry>(object, factsOf(kind).list);
}

void writeMedia(const std::string& object, MediaKind kind, const std::vector<MediaEntry>& media) {
    writeList(object, factsOf(kind).list, media);
}

std::vector<VariableEntry> readVariables(const std::string& owner, VariableKind kind) {
    return readList<VariableEntry>(owner, listOf(kind));
}

void writeVariables(const std::string& owner, VariableKind kind, const std::vector<VariableEntry>& entries,
                    Writing writing) {
    // The one list writer here that lets its caller choose the way of writing; the others are
    // durable.
    writeList(owner, listOf(kind), entries, writing);
}

ProjectOptions readOptions(const std::string& project) {
    // A missing file reaches decodeOptions as "[]", so that decoder has to take an empty array as
    // well as real options.
    return readDecoded(pathIn(project, "options"), decodeOptions);
}

void writeOptions(const std::string& project, const ProjectOptions& options) {
    writeSave(pathIn(project, "options"), encodeOptions(options));
}

std::optional<LastProject> readLastProject() {
    try {
        Json json = parseJson(readSave("lastProject"));
        // A missing file arrives as "[]", which is no object, so it ends in the catch below like a
        // damaged one. The object test stands first because the id can only be looked up in an
        // object.
        requireShape(json.is_object() && projectNumber(textFrom(json["id"])));
        return LastProject{textFrom(json["id"]), textFrom(json["name"])};
    } catch (const std::runtime_error&) {
        return {};
    }
}

void writeLastProject(const std::optional<LastProject>& last) {
    // "Nothing" is stored as the same text that readSave gives for a missing file, so both read
    // back alike.
    writeSave("lastProject", last ? jsonText({{"id", last->id}, {"name", last->name}}) : "[]");
}

Counter readCounter(const std::string& project) {
    const std::vector<Id> stored = readList<Id>(project, "counter");
    Counter counter;
    // The longer of the two sizes wins, so no slot is lost. If the defaults had 5 slots and the
    // file 3 numbers, the first 3 would come from the file and the last 2 keep their defaults; 7
    // stored numbers would all be kept.
    counter.slots.resize(std::max(counter.slots.size(), stored.size()));
    std::ranges::copy(stored, counter.slots.begin());
    return counter;
}

void writeCounter(const std::string& project, const Counter& counter) {
    writeList(project, "counter", counter.slots);
}

Id takeId(const std::string& project, IdSlot slot) {
    Counter counter = readCounter(project);
    const Id id = counter.take(slot);
    // The raised counter is written durably before the id is handed out. If the write throws, the
    // caller gets no id, so an id in use is one that the file already counts.
    writeCounter(project, counter);
    return id;
}

}  // namespace brimlake::funsP

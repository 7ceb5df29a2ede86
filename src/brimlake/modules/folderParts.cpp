/*
 * Shared steps beneath the operations that make, copy and delete parts of a project. A caller
 * takes an id, which is stored in the project's counter at once, fills a new folder with the put
 * functions, and then writes the list entry through enterOrRemove. An id is therefore spent before
 * anything is made for it, and a later failure leaves a gap in the numbers.
 */
#include "brimlake/modules/folderParts.h"

#include "brimlake/modules/recordCodec.h"
#include "brimlake/settings/messages.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

namespace brimlake::funsP {

// The value of the kind is the index, so the rows must stand in the order of MediaKind, and a new
// kind needs its row at the same position.
const MediaFacts& factsOf(MediaKind kind) {
    static constexpr MediaFacts facts[] = {
        {"images", "image_", ".png", IdSlot::image, "image/*", "importfile.png"},
        {"sounds", "sound_", ".mp3", IdSlot::sound, "audio/*", "fileimport.mp3"},
        {"videos", "video_", ".mp4", IdSlot::video, "video/*", "fileimport.mp4"},
    };
    return facts[static_cast<std::size_t>(kind)];
}

std::string pathIn(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

std::string onDisk(const std::string& path) {
    return absolutePath(documentFile(path));
}

// A slot holds the last id given out, so it is raised before it is answered. A counter with fewer
// slots is filled up with zeros: slots 2, 5, 1 asked for index 3 become 2, 5, 1, 1, and the answer
// is 1.
Id Counter::take(IdSlot slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (slots.size() <= index) slots.resize(index + 1);
    return ++slots[index];
}

Id takeUnusedId(const std::string& project, IdSlot slot, const std::function<std::string(Id)>& pathFor) {
    Counter counter = readCounter(project);
    // The counter is written once, after the search. With 4 stored and the paths of 5 and 6 in
    // use, 7 is answered and stored.
    Id id = counter.take(slot);
    while (disk::isFolder(onDisk(pathFor(id))) || disk::isFile(onDisk(pathFor(id)))) id = counter.take(slot);
    writeCounter(project, counter);
    return id;
}

void putList(const disk::NewFolder& folder, const std::string& at, const std::string& list, const std::string& text) {
    folder.write(pathIn(at, list + ".txt"), text);
}

void putPicture(const disk::NewFolder& folder, const std::string& name, const std::string& resource) {
    const std::optional<std::string_view> bytes = findResource(resource);
    if (!bytes) throw Error(Problem::cannotRead, resource);
    folder.write(name, *bytes);
}

void putObject(const disk::NewFolder& folder, const std::string& at, const std::vector<MediaEntry>& images,
               const Script& script) {
    putList(folder, at, "images", encodeEntries(images));
    putList(folder, at, "scripts", encodeEntries(script));
    for (const char* list : {"sounds", "variables", "arrays"}) putList(folder, at, list);
}

void putScene(const disk::NewFolder& folder, const std::string& at, const std::vector<ObjectEntry>& objects) {
    putList(folder, at, "objects", encodeEntries(objects));
    putList(folder, at, "functions");
}

void putProject(const disk::NewFolder& folder, const Counter& counter, const SceneEntry& scene,
                const std::string& options) {
    putList(folder, "", "counter", encodeEntries(counter.slots));
    // The type is spelled out because a braced list gives the template nothing to deduce it from.
    putList(folder, "", "scenes", encodeEntries<SceneEntry>({scene}));
    putList(folder, "", "options", options);
    for (const char* list : {"variables", "arrays"}) putList(folder, "", list);
}

void enterOrRemove(const std::string& made, const std::function<void()>& writeEntry) {
    try {
        writeEntry();
    } catch (const Error&) {
        // The entry was not written, so nothing would name what was made. The error goes on to the
        // caller, who must not take the operation for done.
        disk::removeQuietly(onDisk(made));
        throw;
    }
}

void showFailureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& failure) {
        tellUser(describeFailure(failure));
    }
}

}  // namespace brimlake::funsP

/*
 * Keeps an object's media, which are files named by id and a list of entries for each kind. Every
 * way of adding ends in appendMedium, which writes the file and then the list, while deleting
 * changes the list first. A picked file lies in the staging file of its kind until
 * storePickedMedium copies it to its place.
 */
#include "brimlake/modules/media.h"

#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/names.h"

namespace brimlake::funsP {

namespace {

void appendMedium(const std::string& object, MediaKind kind, const MediaEntry& entry,
                  const std::function<void(const std::string& file)>& write) {
    // Read before the file is written, so that an unreadable list stops the operation while there
    // is still nothing to undo.
    std::vector<MediaEntry> media = readMedia(object, kind);
    media.push_back(entry);
    const std::string file = mediaFile(object, kind, entry.id);
    write(file);
    enterOrRemove(file, [&] { writeMedia(object, kind, media); });
}

}  // namespace

void pickMedium(MediaKind kind, std::function<void(const PickResult&)> done) {
    plugins::import::show(factsOf(kind).pickerType, onDisk(stagingFile(kind)), std::move(done));
}

std::string defaultName(const PickResult& picked) {
    // Without a separator the search answers npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    const std::string file = picked.origFileName.substr(picked.origFileName.find_last_of("/\\") + 1);
    const std::size_t dot = file.rfind('.');
    // Only the last extension goes: "cat.tar.gz" becomes "cat.tar". A name such as ".png" is kept,
    // since cutting at its dot would leave nothing.
    return onOneLine(dot == 0 ? file : file.substr(0, dot));
}

Id takeMediumId(const std::string& object, MediaKind kind) {
    return takeUnusedId(projectOf(object), factsOf(kind).slot, [&](Id id) { return mediaFile(object, kind, id); });
}

MediaEntry addPickedMedium(const std::string& object, MediaKind kind, const std::string& name) {
    const MediaEntry entry{name, takeMediumId(object, kind)};
    appendMedium(object, kind, entry, [&](const std::string& file) { storePickedMedium(kind, file); });
    return entry;
}

MediaEntry addMedium(const std::string& object, MediaKind kind, const std::string& name, std::string_view bytes) {
    const MediaEntry entry{name, takeMediumId(object, kind)};
    addMedium(object, kind, entry, bytes);
    return entry;
}

// The id in the entry must have been taken already, with takeMediumId. The list is read only now,
// so entries added since then are kept.
void addMedium(const std::string& object, MediaKind kind, const MediaEntry& entry, std::string_view bytes) {
    appendMedium(object, kind, entry, [&](const std::string& file) { disk::replaceFile(onDisk(file), bytes); });
}

void deleteMedium(const std::string& object, MediaKind kind, Id id) {
    std::vector<MediaEntry> media = readMedia(object, kind);
    std::erase_if(media, [&](const MediaEntry& entry) { return entry.id == id; });
    writeMedia(object, kind, media);
    // By now the entry is gone, so a failure here leaves only an unlisted file, whose id
    // takeUnusedId will pass over.
    showFailureOf([&] { disk::remove(onDisk(mediaFile(object, kind, id))); });
}

void storePickedMedium(MediaKind kind, const std::string& destination) {
    disk::copyFile(onDisk(stagingFile(kind)), onDisk(destination));
    if (kind == MediaKind::image) disk::removeQuietly(onDisk(stagingFile(kind)));
}

std::string stagingFile(MediaKind kind) {
    return factsOf(kind).stagingFile;
}

}  // namespace brimlake::funsP

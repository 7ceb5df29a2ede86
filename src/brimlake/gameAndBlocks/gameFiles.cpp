/*
 * Turns the path and directory name that a running game gives into a file, and throws unless the
 * path lies in the project's own folder, the game's temporary folder or, for reading, the
 * resources. The project path given at construction decides both folders, so two projects get
 * different ones. Loaded pictures go into a set that keeps them decoded until their pixels pass a
 * limit.
 */
#include "brimlake/gameAndBlocks/gameFiles.h"

#include "platform/core/error.h"
#include "platform/storage/disk.h"

namespace brimlake {
namespace {

// 256 MB. Beyond it the pictures that no object shows are let go.
constexpr std::size_t mostDecodedPixels = 64 << 20;

}  // namespace

// A resources path that leaves its folder falls through to `writable`, which knows no such
// directory and throws.
FilePath GameFiles::readable(const std::string& path, const DirectoryName& directory) const {
    if (directory == "resources" && staysInside(path)) return resourceFile(path);
    return writable(path, directory);
}

// A temporary path is relative, while a documents path already holds the project's folder. The
// slash in the prefix matters: without it, project `App1` could reach into `App10`.
FilePath GameFiles::writable(const std::string& path, const DirectoryName& directory) const {
    if (staysInside(path)) {
        if (directory == "temporary") return temporaryFile(projectPath_ + "/" + path);
        if (directory.value_or("documents") == "documents" && path.starts_with(projectPath_ + "/")) {
            return documentFile(path);
        }
    }
    throw Error(Problem::cannotRead, path, "outside the game's own folders");
}

// Named after the project, for whoever looks into the directory.
std::string GameFiles::temporaryFolder() const {
    // Without a name it would be the whole directory.
    if (projectPath_.empty()) throw Error(Problem::cannotWrite, "temporary", "no project is open");
    return absolutePath(temporaryFile(projectPath_));
}

void GameFiles::makeTemporaryFolder() const {
    const std::string folder = temporaryFolder();
    disk::remove(folder);
    disk::makePrivateFolder(folder);
}

void GameFiles::removeTemporaryFolder() const {
    disk::remove(temporaryFolder());
}

Picture GameFiles::picture(const FilePath& file) {
    Picture picture = loadPicture(file);
    if (!picture) throw Error(Problem::damaged, file.path);
    if (decoded_.contains(picture)) return picture;

    // The test comes before the new picture is added, so the total may pass the limit by one
    // picture. With pictures of 4096 by 4096, four fill the limit exactly, the fifth is still
    // added, and the sixth empties the set first.
    if (decodedPixels_ > mostDecodedPixels) {
        decoded_.clear();
        decodedPixels_ = 0;
    }
    decoded_.insert(picture);
    decodedPixels_ += static_cast<std::size_t>(picture->width()) * picture->height();
    return picture;
}

}  // namespace brimlake

/*
 * Builds a folder under an unfinished name and renames it into place once it is complete. Files go
 * in without a flush of their own, because both ways of committing flush the whole tree before the
 * first rename. The destructor removes the unfinished folder if no commit has moved it away.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/storage/diskSteps.h"

namespace brimlake::disk {

namespace {

// Each flush waits for the disk. Beyond this many it is quicker to flush the whole file system once.
constexpr std::size_t mostSingleFlushes = 64;

int flushWith(int (*flush)(int), const std::string& path) {
    // Reading rights are enough for a flush, and a folder cannot be opened for writing at all.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return descriptor;
    const int result = flush(descriptor);
    ::close(descriptor);
    return result;
}

// The root counts as a path too: with 63 entries below it each path is flushed singly, and a 64th
// switches to one flush of the file system.
void flushTree(const std::string& root) {
    std::vector<std::string> paths{root};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        paths.push_back(entry.path());
        if (paths.size() > mostSingleFlushes) {
            step(Problem::cannotWrite, root, [&] { return flushWith(::syncfs, root); });
            return;
        }
    }
    for (const std::string& path : paths) step(Problem::cannotWrite, path, [&] { return flushWith(::fsync, path); });
}

void renameFolder(const std::string& from, const std::string& to) {
    step(Problem::cannotWrite, to, [&] { return std::rename(from.c_str(), to.c_str()); });
    flushParentOf(to);
}

}  // namespace

NewFolder::NewFolder(std::string destination) : destination_(std::move(destination)), path_(unfinished(destination_)) {
    remove(path_);
    makeFolder(path_);
}

NewFolder::~NewFolder() {
    removeQuietly(path_);
}

std::string NewFolder::place(const std::string& name) const {
    const std::string file = path_ + "/" + name;
    // For the name a/b.txt this makes the folder a; for a plain name it is the unfinished folder
    // itself.
    makeFolder(file.substr(0, file.rfind('/')));
    return file;
}

void NewFolder::write(const std::string& name, std::string_view bytes) const {
    replaceFile(place(name), bytes, Flush::later);
}

void NewFolder::copyIn(const std::string& source, const std::string& name) const {
    copyFile(source, place(name), Flush::later);
}

void NewFolder::commit() {
    flushTree(path_);
    renameFolder(path_, destination_);
}

void NewFolder::commitOver() {
    if (!exists(destination_)) return commit();
    if (isFolder(destination_)) copyFolder(destination_, path_, Clash::keep);
    flushTree(path_);
    // Not every file system can exchange two names in one step, so the old one steps aside until the new one is in.
    const std::string aside = unfinished(destination_ + ".old");
    // A folder left here by an interrupted run would make the rename below fail.
    remove(aside);
    renameFolder(destination_, aside);
    try {
        renameFolder(path_, destination_);
    } catch (const Error&) {
        // The old folder gets its name back before the caller hears of the failure.
        renameFolder(aside, destination_);
        throw;
    }
    // The new folder is already in place, so a failure to delete the old one must not look like a
    // failed commit.
    removeQuietly(aside);
}

}  // namespace brimlake::disk

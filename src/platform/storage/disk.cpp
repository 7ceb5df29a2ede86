/*
 * Writes, copies, reads and deletes files and folders so that interrupted work can be told from
 * finished work. File contents go through `NewFile`, which takes the destination's name only on
 * `commit`, and a folder to be deleted first moves to an unfinished name. Copying and listing a
 * tree pass over names with that suffix, and `removeUnfinished` clears them away. New folders,
 * renames and deletions run through `step`, which is given the problem and the path to report.
 */
#include "platform/storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/background.h"
#include "platform/storage/diskSteps.h"

namespace brimlake::disk {

namespace fs = std::filesystem;

namespace {

// Does not follow links, so a link to a folder is never taken for a folder. The error code keeps a
// missing path from throwing.
fs::file_type typeOf(const std::string& path) {
    std::error_code missing;
    return fs::symlink_status(path, missing).type();
}

// Goes depth first, because `rmdir` takes only empty folders. A link is unlinked itself and its
// target stays.
void removeTree(const std::string& path) {
    if (typeOf(path) == fs::file_type::directory) {
        for (const std::string& name : namesIn(path)) removeTree(path + "/" + name);
        step(Problem::cannotDelete, path, [&] { return ::rmdir(path.c_str()); });
    } else if (exists(path)) {
        step(Problem::cannotDelete, path, [&] { return ::unlink(path.c_str()); });
    }
}

// `prefix` is the path from the starting folder, with a slash at its end: "a.png" in the subfolder
// "img" is reached with the prefix "img/" and listed as "img/a.png".
void collectFiles(const std::string& folder, const std::string& prefix, std::vector<std::string>& files) {
    for (const std::string& name : namesIn(folder)) {
        if (name.ends_with(unfinishedSuffix)) continue;
        const fs::file_type type = typeOf(folder + "/" + name);
        if (type == fs::file_type::directory) collectFiles(folder + "/" + name, prefix + name + "/", files);
        if (type == fs::file_type::regular) files.push_back(prefix + name);
    }
}

}  // namespace

// Flushing a file does not cover its name, which is an entry in the folder, so a new or changed
// name needs this too. A folder that cannot be opened is passed over without an error.
void flushParentOf(const std::string& path) {
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

void readInPieces(const std::string& source, const std::function<void(std::string_view)>& take) {
    // A pipe or a device might never end.
    if (!exists(source)) throw Error(Problem::cannotRead, source, ENOENT);
    // `isFile` follows links, so a link to a regular file is read, while a broken link passes the
    // check above and fails here.
    if (!isFile(source)) throw Error(Problem::cannotRead, source);
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(source.c_str(), "rbe"));
    if (!file) throw Error(Problem::cannotRead, source, errno);

    std::array<char, 64 * 1024> buffer;
    // The piece points into `buffer`, which the next read overwrites, so `take` must copy what it
    // wants to keep. A file of 150 KB comes as 64, 64 and 22 KB; an empty one never calls `take`.
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        take({buffer.data(), count});
    }
    // `fread` answers 0 both at the end and on an error, and only this tells a complete file from
    // a broken read.
    if (std::ferror(file.get())) throw Error(Problem::cannotRead, source, errno);
}

std::string readWhole(const std::string& path) {
    std::string content;
    readInPieces(path, [&](std::string_view piece) { content += piece; });
    return content;
}

void replaceFile(const std::string& path, std::string_view bytes, Flush flush) {
    NewFile file(path);
    file.append(bytes);
    file.commit(flush);
}

void copyFile(const std::string& source, const std::string& destination, Flush flush) {
    NewFile file(destination);
    file.appendFile(source);
    file.commit(flush);
}

void copyFileAbandonably(const std::string& source, const std::string& destination) {
    NewFile file(destination);
    readInPieces(source, [&file](std::string_view piece) {
        // Throwing here leaves the function before `commit`, so the destination is not replaced.
        throwIfAbandoned();
        file.append(piece);
    });
    file.commit(Flush::now);
}

void copyFolder(const std::string& source, const std::string& destination, Clash clash) {
    makeFolder(destination);
    for (const std::string& name : namesIn(source)) {
        if (name.ends_with(unfinishedSuffix)) continue;
        const std::string from = source + "/" + name;
        const std::string to = destination + "/" + name;
        const fs::file_type type = typeOf(from);
        // A folder that meets a folder is entered even under `Clash::keep`, so that the choice
        // falls on each file inside and missing ones are still added.
        const bool merges = type == fs::file_type::directory && isFolder(to);
        if (clash == Clash::keep && exists(to) && !merges) continue;
        if (type == fs::file_type::directory) copyFolder(from, to, clash);
        if (type == fs::file_type::regular) copyFile(from, to, Flush::later);
    }
}

void makeFolder(const std::string& path) {
    if (path.empty() || isFolder(path)) return;
    // Ends at the first folder that exists: for "/a/b/c" with only "/a" there, this makes "/a/b"
    // before "/a/b/c".
    makeFolder(fs::path(path).parent_path());
    step(Problem::cannotWrite, path, [&] { return ::mkdir(path.c_str(), 0777); });
}

void makePrivateFolder(const std::string& path) {
    if (!isFolder(path)) {
        makeFolder(fs::path(path).parent_path());
        // Created with the narrow mode from the start, so others have no moment to look in. The
        // `chmod` below serves a folder that was already there.
        step(Problem::cannotWrite, path, [&] { return ::mkdir(path.c_str(), S_IRWXU); });
    }
    step(Problem::cannotWrite, path, [&] { return ::chmod(path.c_str(), S_IRWXU); });
}

void remove(const std::string& path) {
    // A file or link goes in a single step, and a folder with the suffix is already marked as
    // unfinished, so neither needs the rename.
    if (typeOf(path) != fs::file_type::directory || path.ends_with(unfinishedSuffix)) return removeTree(path);
    const std::string doomed = unfinished(path);
    // A leftover of an earlier removal would make the rename fail, as a folder cannot replace one
    // that holds something.
    removeTree(doomed);
    step(Problem::cannotDelete, path, [&] { return ::rename(path.c_str(), doomed.c_str()); });
    removeTree(doomed);
}

// Only `Error` is swallowed; any other exception ends the program, because of `noexcept`.
void removeQuietly(const std::string& path) noexcept {
    try {
        remove(path);
    } catch (const Error&) {
        // No list names what is left, so it costs only space.
    }
}

// An entry that cannot be deleted does not stop the rest, but a folder that cannot be listed still
// throws. The names are gathered beforehand, so the renames in `remove` do not disturb the loop.
void emptyFolder(const std::string& folder) {
    for (const std::string& name : namesIn(folder)) removeQuietly(folder + "/" + name);
}

void removeUnfinished(const std::string& folder) {
    for (const std::string& name : namesIn(folder)) {
        if (name.ends_with(unfinishedSuffix)) removeQuietly(folder + "/" + name);
    }
}

// A path that cannot be examined, for lack of permission say, counts as existing, since only a
// definite absence gives `not_found`.
bool exists(const std::string& path) {
    return typeOf(path) != fs::file_type::not_found;
}

bool isFile(const std::string& path) {
    std::error_code missing;
    return fs::is_regular_file(path, missing);
}

bool isFolder(const std::string& path) {
    std::error_code missing;
    return fs::is_directory(path, missing);
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code failure;
    // `increment` reports through `failure` where `++` would throw the library's own exception. A
    // failure midway discards the names so far and throws `Error`.
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        names.push_back(entry->path().filename());
    }
    if (failure) throw Error(Problem::cannotRead, folder, failure.value());
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> filesBelow(const std::string& folder) {
    std::vector<std::string> files;
    collectFiles(folder, "", files);
    return files;
}

}  // namespace brimlake::disk

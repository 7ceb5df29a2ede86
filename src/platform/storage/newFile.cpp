/*
 * Writes a file under an unfinished name and renames it to its destination on commit, so the
 * destination holds either its old content or all of the new. The constructor opens the file,
 * appends go to its descriptor, and the destructor deletes what was not committed.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "platform/storage/diskSteps.h"

namespace brimlake::disk {

NewFile::NewFile(std::string destination) : destination_(std::move(destination)), path_(unfinished(destination_)) {
    remove(path_);
    descriptor_ = step(Problem::cannotWrite, destination_,
                       [&] { return ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
}

NewFile::~NewFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!isCommitted_) removeQuietly(path_);
}

void NewFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take only part of the bytes, so the loop drops what was taken and offers
        // the rest.
        bytes.remove_prefix(step(Problem::cannotWrite, destination_,
                                 [&] { return TEMP_FAILURE_RETRY(::write(descriptor_, bytes.data(), bytes.size())); }));
    }
}

void NewFile::appendFile(const std::string& source) {
    readInPieces(source, [this](std::string_view piece) { append(piece); });
}

void NewFile::makeExecutable() {
    step(Problem::cannotWrite, destination_, [&] { return ::fchmod(descriptor_, 0755); });
}

void NewFile::commit(Flush flush) {
    // The flush must precede the rename, or a power cut could leave the final name on content that
    // never reached the disk.
    if (flush == Flush::now) step(Problem::cannotWrite, destination_, [&] { return ::fsync(descriptor_); });
    // Some file systems report a full disk only here.
    step(Problem::cannotWrite, destination_, [&] { return ::close(std::exchange(descriptor_, -1)); });
    step(Problem::cannotWrite, destination_, [&] { return ::rename(path_.c_str(), destination_.c_str()); });
    isCommitted_ = true;
    if (flush == Flush::now) flushParentOf(destination_);
}

}  // namespace brimlake::disk

// What the files of this folder share: the single step that changes the disk, and flushing.
#pragma once

#include <cerrno>
#include <string>

#include "platform/core/error.h"
#include "platform/storage/disk.h"

namespace brimlake::disk {

// Makes a system call that answers a negative number on failure. `path` is what the message will name.
template <typename SystemCall>
auto step(Problem problem, const std::string& path, SystemCall call) {
    if (const int fault = faultBeforeStep ? faultBeforeStep(path) : 0) throw Error(problem, path, fault);
    const auto result = call();
    if (result < 0) throw Error(problem, path, errno);
    return result;
}

inline std::string unfinished(const std::string& path) {
    return path + std::string(unfinishedSuffix);
}

void readInPieces(const std::string& source, const std::function<void(std::string_view)>& take);

// Makes a renaming last. The change is already visible by then, so a failure here must not make the caller undo its
// other work: it is not reported.
void flushParentOf(const std::string& path);

}  // namespace brimlake::disk

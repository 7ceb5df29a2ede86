/*
 * Composes the text of an Error as file and detail, and sorts system error numbers into the few
 * reasons that a user can act on.
 */
#include "platform/core/error.h"

#include <cerrno>
#include <cstring>

namespace brimlake {
namespace {

std::string withDetail(const std::string& file, const std::string& detail) {
    return detail.empty() ? file : file + ": " + detail;
}

}  // namespace

Reason reasonOf(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT: return Reason::noSpace;
        case EACCES:
        case EPERM: return Reason::noPermission;
        case EROFS: return Reason::readOnly;
        // ENOTDIR means that a parent in the path is no folder, so the file cannot exist either.
        case ENOENT:
        case ENOTDIR: return Reason::missing;
        default: return Reason::other;
    }
}

// No error number is known here, so reason_ keeps its default, Reason::other.
Error::Error(Problem problem, const std::string& file, const std::string& detail)
    : std::runtime_error(withDetail(file, detail)), problem_(problem), file_(file) {}

// The system's text stays in what(), for the console.
Error::Error(Problem problem, const std::string& file, int errorNumber)
    : std::runtime_error(withDetail(file, std::strerror(errorNumber))),
      problem_(problem),
      reason_(reasonOf(errorNumber)),
      file_(file) {}

}  // namespace brimlake

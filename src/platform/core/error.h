// The one exception type of the application. It is caught where events are dispatched and shown to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace brimlake {

// The platform has no language table, so it names the kind of failure and the application words it.
enum class Problem {
    worded,  // what() is already a sentence in the user's language
    cannotRead,
    cannotWrite,
    cannotDelete,
    damaged,
};

// Why the system refused. A user can act on these, so they are said in the user's language; any other reason is
// quoted as the system gives it.
enum class Reason {
    other,
    noSpace,
    noPermission,
    readOnly,
    missing,
};

// For an error number such as ENOSPC.
Reason reasonOf(int errorNumber);

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    // `detail` says more in the system's own words, or names what was asked for; it may be empty.
    Error(Problem problem, const std::string& file, const std::string& detail = {});
    // After a system call that failed with this error number.
    Error(Problem problem, const std::string& file, int errorNumber);

    Problem problem() const { return problem_; }
    Reason reason() const { return reason_; }
    // Empty for an error that is already worded.
    const std::string& file() const { return file_; }

private:
    Problem problem_ = Problem::worded;
    Reason reason_ = Reason::other;
    std::string file_;
};

}  // namespace brimlake

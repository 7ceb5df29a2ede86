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

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    // `detail` is the system's own reason, such as "No space left on device"; it may be empty.
    Error(Problem problem, const std::string& file, const std::string& detail = {})
        : std::runtime_error(detail.empty() ? file : file + ": " + detail), problem_(problem) {}

    Problem problem() const { return problem_; }

private:
    Problem problem_ = Problem::worded;
};

}  // namespace brimlake

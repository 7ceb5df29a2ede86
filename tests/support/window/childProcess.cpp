/*
 * Starts a program through env, with its output in a pipe, and collects its exit status once.
 * Destruction ends a child that still runs and waits for it before closing the pipe.
 */
#include "support/window/childProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace brimlake {
namespace {

constexpr int cannotRun = 127;
constexpr int endedBySignal = 128;

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& changes, Complaints complaints) {
    std::vector<std::string> words = {"env", "--chdir=/"};
    for (const auto& [name, value] : changes) words.push_back(name + "=" + value);
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These point into the words, which must not change from here on.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Closed on exec, so that no program started later inherits the write end and keeps a reader
    // from seeing the end.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("Cannot start " + command.at(0));
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        if (complaints == Complaints::dropped) dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        if (complaints == Complaints::kept) dup2(ends[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(cannotRun);
    }
    // Otherwise this process would hold the write end itself, and reading would never come to an
    // end.
    close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    if (!exitStatus()) kill(id_, SIGTERM);
    waitForExit();
    close(output_);
}

std::string ChildProcess::readLine() const {
    std::string line;
    // Byte by byte, so that what follows the line break is left for the next call.
    for (char next = 0; read(output_, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

std::string ChildProcess::readAll() const {
    std::string all;
    char piece[4096];
    for (ssize_t count = 0; (count = read(output_, piece, sizeof piece)) > 0;) all.append(piece, count);
    return all;
}

std::optional<int> ChildProcess::exitStatus() {
    reap(WNOHANG);
    return exitStatus_;
}

void ChildProcess::waitForExit() {
    reap(0);
}

void ChildProcess::reap(int options) {
    int status = 0;
    // Once the status is collected, the process number may belong to another process.
    if (exitStatus_ || waitpid(id_, &status, options) != id_) return;
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : endedBySignal + WTERMSIG(status);
}

}  // namespace brimlake

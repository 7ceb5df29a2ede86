// A program that a test has started. It never outlives the test.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brimlake {

using Environment = std::map<std::string, std::string>;

// What becomes of its standard error. Kept, it goes where its standard output goes.
enum class Complaints { shown, dropped, kept };

class ChildProcess {
public:
    // `changes` are made to this process's own environment. The child starts in the root directory.
    ChildProcess(const std::vector<std::string>& command, const Environment& changes, Complaints complaints);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int id() const { return id_; }
    // From its standard output, without the line break. Waits for it; empty at the end.
    std::string readLine() const;
    // All of its standard output up to the end, once it has closed it.
    std::string readAll() const;
    // Nothing while it runs; 128 plus the signal's number when one ended it.
    std::optional<int> exitStatus();
    void waitForExit();

private:
    void reap(int options);

    int id_ = 0;
    int output_ = -1;
    std::optional<int> exitStatus_;
};

}  // namespace brimlake

// One call for handing a file to the user on every platform.
#pragma once

#include <functional>
#include <string>

namespace brimlake::plugins {

struct ExportRequest {
    std::string path;                // absolute
    std::string name;                // suggested to the user
    std::function<void()> listener;  // runs once the file is handed over; not after a cancel or a failure
    // A large file is copied to the chosen place away from the event thread. This shows that the screen waits
    // meanwhile, and answers what ends that.
    std::function<std::function<void()>()> showBusy = {};
    // Runs once the file is needed no more, whatever became of it: after the hand-over, a cancel or a failure.
    std::function<void()> released = {};
};

void exportFile(ExportRequest request);

}  // namespace brimlake::plugins

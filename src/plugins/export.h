// One call for handing a file to the user on every platform.
#pragma once

#include <functional>
#include <string>

namespace brimlake::plugins {

struct ExportRequest {
    std::string path;                // absolute
    std::string name;                // suggested to the user
    std::function<void()> listener;  // runs once the file is handed over; not after a cancel or a failure
};

void exportFile(ExportRequest request);

}  // namespace brimlake::plugins

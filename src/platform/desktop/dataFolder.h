// The folder that holds the documents, temporary and staging directories. One process at a time may work in it: every
// screen writes whole lists from what it has read, so two editors would undo each other's changes.
#pragma once

#include <string>

#include "platform/core/files.h"

namespace brimlake {

class DataFolder {
public:
    // `name` is an absolute path, or one below the user's data directory. Throws when the folder cannot be made.
    explicit DataFolder(const std::string& name);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    bool isInUseElsewhere() const { return inUseElsewhere_; }
    std::string directory(Directory directory) const;

private:
    std::string root_;
    int lock_ = -1;
    bool inUseElsewhere_ = false;
};

}  // namespace brimlake

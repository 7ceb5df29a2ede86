// What the operations that make, copy and delete parts of a project share. Only the function library includes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "brimlake/modules/saveFiles.h"
#include "platform/storage/disk.h"

namespace brimlake::funsP {

struct MediaFacts {
    const char* list;
    const char* filePrefix;
    const char* extension;
    IdSlot slot;
    const char* pickerType;
    const char* stagingFile;
};

const MediaFacts& factsOf(MediaKind kind);

// An empty folder stands for the root of a folder that is being made.
std::string pathIn(const std::string& folder, const std::string& name);
// The absolute path of something in the documents directory.
std::string onDisk(const std::string& path);

// A project's last used ids.
struct Counter {
    std::vector<Id> slots{0, 0, 0, 0};

    Id take(IdSlot slot);
};

Counter readCounter(const std::string& project);
void writeCounter(const std::string& project, const Counter& counter);

// Like `takeId`, but passes over an id whose path is in use: a project from elsewhere may have a counter that lags.
Id takeUnusedId(const std::string& project, IdSlot slot, const std::function<std::string(Id)>& pathFor);

// These write into a folder that is being made; `at` is a path inside it.
void putList(const disk::NewFolder& folder, const std::string& at, const std::string& list,
             const std::string& text = "[]");
void putPicture(const disk::NewFolder& folder, const std::string& name, const std::string& resource);
void putObject(const disk::NewFolder& folder, const std::string& at, const std::vector<MediaEntry>& images = {},
               const Script& script = {});
// The object folders are the caller's to add.
void putScene(const disk::NewFolder& folder, const std::string& at, const std::vector<ObjectEntry>& objects);
// The scene folders and the picture are the caller's to add.
void putProject(const disk::NewFolder& folder, const Counter& counter, const SceneEntry& scene,
                const std::string& options);

// Runs the write that enters a new file or folder in its list, and removes it again if that write fails.
void enterOrRemove(const std::string& made, const std::function<void()>& writeEntry);

// Takes an id, has `make` fill the folder of that id, and appends the entry under it.
using MakeFolder = std::function<void(const std::string& folder)>;
SceneEntry appendScene(const std::string& project, SceneEntry entry, const MakeFolder& make);
ObjectEntry appendObject(const std::string& scene, ObjectEntry entry, const MakeFolder& make);

// For a step after which the operation has succeeded all the same: its failure is shown, and the caller goes on.
void showFailureOf(const std::function<void()>& step);

}  // namespace brimlake::funsP

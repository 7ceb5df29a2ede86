// Bringing pictures, sounds and videos into an object: the user picks a file, which waits in a staging file until it
// is added.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "brimlake/modules/projectPaths.h"
#include "plugins/import.h"

namespace brimlake::funsP {

// `done` runs later, also when the user cancelled; wrap it in `whileAlive`.
void pickMedium(MediaKind kind, std::function<void(const PickResult&)> done);

// The picked file's own name without its extension: "cat" for "/home/ann/cat.png". Not yet made unique.
std::string defaultName(const PickResult& picked);

// Whole operations, for screens: each reads the object's list afresh and keeps the safe order.
MediaEntry addPickedMedium(const std::string& object, MediaKind kind, const std::string& name);
MediaEntry addMedium(const std::string& object, MediaKind kind, const std::string& name, std::string_view bytes);
// The same in two steps, for bytes that are still on their way.
Id takeMediumId(const std::string& object, MediaKind kind);
void addMedium(const std::string& object, MediaKind kind, const MediaEntry& entry, std::string_view bytes);
void deleteMedium(const std::string& object, MediaKind kind, Id id);

// The file alone: copies the staging file to `destination`.
void storePickedMedium(MediaKind kind, const std::string& destination);
std::string stagingFile(MediaKind kind);

}  // namespace brimlake::funsP

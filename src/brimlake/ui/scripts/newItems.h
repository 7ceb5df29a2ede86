// The rows of a choice list that make something new for the cell: a scene, a function, a variable, an array or an
// imported medium. Nothing happens when the user cancels.
#pragma once

#include <functional>

#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"
#include "brimlake/modules/saveFiles.h"
#include "platform/display/displayObject.h"

namespace brimlake {

// Gets the pair that names the new item, once the item is on disk.
using ItemCreated = std::function<void(const Selector&)>;

// A file picker answers late, and is not heard once `owner` has been removed.
void createItem(PartKind kind, const Ref<DisplayObject>& owner, ItemCreated created);

void renameFunction(Id function, Action renamed);

// Moves one use from a function of the scene to another. Either may be absent or unknown.
void moveFunctionUse(std::optional<Id> from, std::optional<Id> to);

struct MediaList {
    std::string object;
    MediaKind kind;
};

// What a cell of images, backgrounds, sounds or videos chooses from.
MediaList mediaListOf(PartKind kind);

}  // namespace brimlake

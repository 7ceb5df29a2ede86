// The block palette: the categories of the picker and the ready-made records that each offers.
#pragma once

#include <map>
#include <span>
#include <string>

#include "brimlake/modules/records.h"
#include "brimlake/settings/words.h"

namespace brimlake {

struct BlockCategory {
    const char* key;
    WordId title;
    const char* colour;
};

// In the picker's order.
std::span<const BlockCategory> blockCategories();

// What the selectors of the project's own things start as.
struct PaletteDefaults {
    Selector variable{"globalVariable"};
    Selector array{"globalArray"};
    std::optional<Id> function, background, otherScene, sound, image, video;
};

// The oldest array of the object being edited, or else of the project.
Selector defaultArray();

// For the object being edited. A scene without functions is given its first one here.
PaletteDefaults preparePaletteDefaults();

// Category key -> records, with their texts in the current language.
std::map<std::string, Script> categoriesBlocks(const PaletteDefaults& defaults);

}  // namespace brimlake

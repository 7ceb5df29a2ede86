// The block templates, one table for each category. A new table is declared here and listed in launchBlocks.cpp.
#pragma once

#include "brimlake/gameAndBlocks/launchBlocks/blockTemplate.h"

namespace brimlake {

BlockHandlers dataBlocks();
BlockHandlers requestBlocks();
BlockHandlers speechBlocks();
BlockHandlers soundBlocks();
BlockHandlers videoBlocks();
BlockHandlers miniSceneBlocks();
BlockHandlers textFieldBlocks();
BlockHandlers webViewBlocks();
BlockHandlers deviceBlocks();
BlockHandlers controlBlocks();
BlockHandlers cloneBlocks();
BlockHandlers imageBlocks();
BlockHandlers physicsBlocks();
BlockHandlers penBlocks();
BlockHandlers particleBlocks();
BlockHandlers joystickBlocks();

// Block type -> template, for every type that has one.
const BlockHandlers& BlocksAllHandlers();

// The code of one record: none when it is switched off or its type has no template.
Code translateBlock(const BlockContext& context);

}  // namespace brimlake

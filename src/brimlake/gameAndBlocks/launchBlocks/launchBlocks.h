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

// The head of the loop for ever, and the end of a pass that yields. The script writes a loop made of the two with
// `thread.forever`, whose passes the tick can call without resuming a coroutine for each.
inline constexpr std::string_view foreverHead = "while true do checkIn()";
inline constexpr std::string_view yieldingEnd = "yield() end";

// Block type -> template, for every type that has one.
const BlockHandlers& BlocksAllHandlers();

// The code of one record: none when it is switched off or its type has no template.
Code translateBlock(const BlockContext& context);

}  // namespace brimlake

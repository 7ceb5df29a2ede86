// Translates one object's block records into the statements that give it its event handlers.
#pragma once

#include "brimlake/gameAndBlocks/launchBlocks/blockTemplate.h"

namespace brimlake {

// `functions` are the scene's: a script for any other function could never run, and is left out.
std::string translateScript(const Script& script, const ObjectContext& object,
                            const std::vector<FunctionEntry>& functions);

}  // namespace brimlake

// Translates a whole project folder into one Lua text. docs/gameScript.md describes the names in it.
#pragma once

#include "brimlake/gameAndBlocks/launchBlocks/blockTemplate.h"

namespace brimlake {

struct GameScript {
    std::string lua;
    // Some `touchBack` event is switched on, so the Back key belongs to the game and does not leave it.
    bool keepsBackKey = false;
};

// Reads the project's options and fits them to this device.
ProjectContext projectContextFor(const std::string& projectPath);

// Throws for a damaged file, a project without scenes and a formula that cannot be translated.
GameScript generateGameScript(const ProjectContext& project);

}  // namespace brimlake

// The facilities that Lua sees, one file each. A new one is declared here and listed in bindings.cpp.
#pragma once

#include "brimlake/gameAndBlocks/gameRun.h"

namespace brimlake {

struct ProjectContext;

// What needs no game, and so serves the formula check too: `utils`, JSON, UTF-8 and noise.
void bindUtilities(LuaState& lua);

void bindApplication(GameRun& run);
void bindFunsP(GameRun& run);
void bindDisplay(GameRun& run);
void bindPhysics(GameRun& run);
void bindParticles(GameRun& run);
void bindAudio(GameRun& run);
void bindVideo(GameRun& run);
void bindNetwork(GameRun& run);
void bindWebView(GameRun& run);
void bindTextInput(GameRun& run);
void bindDevice(GameRun& run);
void bindInput(GameRun& run);
void bindTime(GameRun& run);
void bindGame(GameRun& run);

void bindAllFacilities(GameRun& run);

// Adds the project's design size and scale to `game`.
void describeProject(GameRun& run, const ProjectContext& project);

}  // namespace brimlake

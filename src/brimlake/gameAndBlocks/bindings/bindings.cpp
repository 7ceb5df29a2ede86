/*
 * Fills a game's Lua state by calling each binder once; bindDisplay and bindParticles both add to
 * the same `display` library.
 */
#include "brimlake/gameAndBlocks/bindings/bindings.h"

namespace brimlake {

void bindAllFacilities(GameRun& run) {
    bindUtilities(run.lua());
    bindApplication(run);
    bindFunsP(run);
    bindDisplay(run);
    bindPhysics(run);
    bindParticles(run);
    bindAudio(run);
    bindVideo(run);
    bindNetwork(run);
    bindWebView(run);
    bindTextInput(run);
    bindDevice(run);
    bindInput(run);
    bindTime(run);
    bindGame(run);
}

}  // namespace brimlake

/*
 * Maps the sound blocks to Lua calls, with volumes in percent: 50 sets 0.5, and an edit of -10
 * takes 0.1 off the present volume.
 */
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

BlockHandlers soundBlocks() {
    // Shared, as `playSoundAndWait` is this same start followed by a wait for the sound's
    // duration.
    const BlockHandler play = guarded("blocks.sounds.play(scene, $sound1)");
    return {
        {"playSound", play},
        {"playSoundAndWait", play + plain("threadFun.wait(blocks.sounds.duration(scene, $sound1))")},
        {"stopSound", guarded("blocks.sounds.stop(scene, $sound1)")},
        {"stopAllSounds", guarded("blocks.sounds.stopAll(scene)")},
        {"setVolumeSound", guarded("audio.setVolume($1 / 100)")},
        {"editVolumeSound", guarded("audio.setVolume(audio.volume() + $1 / 100)")},
    };
}

}  // namespace brimlake

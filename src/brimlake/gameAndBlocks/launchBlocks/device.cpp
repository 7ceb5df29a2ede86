#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

BlockHandlers deviceBlocks() {
    return {
        {"openLink", guarded("device.openLink($1)")},
        {"blockTouch", plain("events.fire(target, 'touchObject')")},
        {"blockTouchScreen", plain("events.fanOut(scene, 'touchScreen')")},
        {"showToast", guarded("device.showToast($1)")},
        // The object's fields are handed over on either side of the text, so that a write there that the engine cannot
        // take leaves the one before it standing, and one that it can take outlasts a bad one later in the frame.
        {"runLua", guarded("target:handOver() assert(loadstring($1))() target:handOver()")},
        {"setHorizontalOrientation", guarded("plugins.orientation.lock('landscape') scenes.layOut(scene, true)")},
        {"setVerticalOrientation", guarded("plugins.orientation.lock('portrait') scenes.layOut(scene, false)")},
        {"removeAdaptiveSizeDevice", plain("mainGroup.xScale, mainGroup.yScale = 1, 1")},
        {"sleepScreenMode", guarded("device.setIdleTimer($text1 == 'on')")},
        {"setTapDelay", guarded("device.setTapDelay($1)")},
    };
}

}  // namespace brimlake

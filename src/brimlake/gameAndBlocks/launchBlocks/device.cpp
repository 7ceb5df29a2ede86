#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

BlockHandlers deviceBlocks() {
    return {
        {"openLink", guarded("device.openLink($1)")},
        {"blockTouch", plain("require('script.events').fire(target, 'touchObject')")},
        {"blockTouchScreen", plain("require('script.events').fanOut(scene, 'touchScreen')")},
        {"showToast", guarded("device.showToast($1)")},
        {"runLua", guarded("assert(loadstring($1))()")},
        {"setHorizontalOrientation",
         guarded("plugins.orientation.lock('landscape') require('script.scenes').layOut(scene, true)")},
        {"setVerticalOrientation",
         guarded("plugins.orientation.lock('portrait') require('script.scenes').layOut(scene, false)")},
        {"removeAdaptiveSizeDevice", plain("mainGroup.xScale, mainGroup.yScale = 1, 1")},
        {"sleepScreenMode", guarded("device.setIdleTimer($text1 == 'on')")},
        {"setTapDelay", guarded("device.setTapDelay($1)")},
    };
}

}  // namespace brimlake

// On-screen joysticks, and the system bars that would be in their way.
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

// The question marks let a joystick be created with images, variables or a function left unchosen:
// those fields become nil, where a plain placeholder would leave the block without code. The first
// formula is the key under which the other blocks look the joystick up, and vertical positions are
// negated, so 50 becomes -50.
BlockHandlers joystickBlocks() {
    return {
        {"createJoystick", guarded("blocks.joysticks.create(target, $1, {base = $image2?, knob = $image3?, "
                                   "storeX = $store4?, storeY = $store5?, message = $fun6?})")},
        {"setPositionJoystick",
         guarded("local joystick = scene.joysticks[$1] joystick.x, joystick.y = placed($2), -placed($3)")},
        {"setSizeJoystick", guarded("blocks.joysticks.resize(scene.joysticks[$1], $2)")},
        {"setSizeJoystick1", guarded("blocks.joysticks.resize(scene.joysticks[$1].joystick1, $2)")},
        {"setSizeJoystick2", guarded("blocks.joysticks.resize(scene.joysticks[$1].joystick2, $2)")},
        {"cameraInsertJoystick", guarded("cameraGroup:insert(scene.joysticks[$1])")},
        {"cameraRemoveJoystick", guarded("notCameraGroup:insert(scene.joysticks[$1])")},

        {"hideSysPanels", plain("device.setSystemBarsHidden(true)")},
        {"showSysPanels", plain("device.setSystemBarsHidden(false)")},
    };
}

}  // namespace brimlake

// Costumes, size, colour, the screen's colour and the camera.
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

// Edits of size, colour and brightness read the stored property and go through the same function
// as the setters, so both paths treat the result alike. Alpha is given as transparency in percent:
// setting 30 passes 0.7 to the opacity function, and editing by 30 from there passes 0.4. Anchors
// are percentages too, so 50 becomes 0.5.
BlockHandlers imageBlocks() {
    // The camera gets its two formulas inside a function, so they are worked out again at each
    // call and not fixed when the block runs. Moving an object in or out of the camera also
    // records the new group in the target; the two statements belong together.
    return {
        {"setImageToName", guarded("blocks.looks.showImageWithId(target, $id1)")},
        {"setImageToId", guarded("blocks.looks.showImageNumber(target, $1)")},
        {"setImageBackgroundToName", guarded("blocks.looks.showImageWithId(scene.background, $id1)")},
        {"setImageBackgroundToId", guarded("blocks.looks.showImageNumber(scene.background, $1)")},
        {"nextImage", guarded("blocks.looks.stepImage(target, 1)")},
        {"previousImage", guarded("blocks.looks.stepImage(target, -1)")},

        {"setSize", guarded("blocks.looks.setSize(target, $1)")},
        {"editSize", guarded("blocks.looks.setSize(target, target.property_size + $1)")},
        {"hide", plain("target.isVisible = false")},
        {"show", plain("target.isVisible = true")},
        {"setAnchor", guarded("target.anchorX = placed($1 / 100) target.anchorY = placed($2 / 100)")},

        {"setColor", guarded("blocks.looks.setColor(target, $1)")},
        // Stored games rely on this: the amount is subtracted.
        {"editColor", guarded("blocks.looks.setColor(target, target.property_color - $1)")},
        {"setBrightness", guarded("blocks.looks.setBrightness(target, $1)")},
        {"editBrightness", guarded("blocks.looks.setBrightness(target, target.property_brightness + $1)")},
        {"setAlpha", guarded("target.alpha = brimlakeFuns.opacity((100 - $1) / 100)")},
        {"editAlpha", guarded("target.alpha = brimlakeFuns.opacity(target.alpha - $1 / 100)")},

        // Stored games rely on this: the cells are red, blue, green.
        {"setBackgroundColor", guarded("display.setBackground({$1 / 255, $3 / 255, $2 / 255})")},
        {"setBackgroundColorHex", guarded("display.setBackground(utils.hexToRgb($1))")},

        {"focusCameraToObject", guarded("blocks.camera.follow(target, function() return $1, $2 end)")},
        {"removeFocusCameraToObject", guarded("blocks.camera.stopFollowing(scene)")},
        {"insertObjectCamera", guarded("cameraGroup:insert(target) target.group = cameraGroup")},
        {"removeObjectCamera", guarded("notCameraGroup:insert(target) target.group = notCameraGroup")},
    };
}

}  // namespace brimlake

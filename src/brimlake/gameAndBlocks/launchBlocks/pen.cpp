// The pen and stamps.
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

// Adding 0 makes Lua turn a numeric text into a number, or raise an error within the guard, before
// the pen function is called.
BlockHandlers penBlocks() {
    return {
        {"lowerPen", guarded("blocks.pen.lower(target)")},
        {"raisePen", plain("target.isPen = nil")},
        {"setSizePen", guarded("blocks.pen.setWidth(scene, $1 + 0)")},
        {"setColorPen", guarded("blocks.pen.setColor(scene, $1 + 0, $2 + 0, $3 + 0)")},
        {"stamp", guarded("blocks.pen.stamp(target)")},
        {"clearPen", guarded("blocks.pen.clear(scene)")},
    };
}

}  // namespace brimlake

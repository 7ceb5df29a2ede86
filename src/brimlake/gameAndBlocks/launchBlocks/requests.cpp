/*
 * Maps the network blocks to guarded calls of blocks.requests; the fb blocks number their
 * parameters in the reverse of the order in which the Lua functions take them.
 */
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

BlockHandlers requestBlocks() {
    return {
        {"getRequest", guarded("blocks.requests.get($1, $store2)")},
        {"fbGetValue", guarded("blocks.requests.readValue($2, $1, $store3)")},
        {"fbSetValue", guarded("blocks.requests.writeValue($3, $2, $1)")},
        {"fbDelValue", guarded("blocks.requests.deleteValue($2, $1)")},
        {"getLinkImage", guarded("blocks.requests.showPicture(target, $1)")},
    };
}

}  // namespace brimlake

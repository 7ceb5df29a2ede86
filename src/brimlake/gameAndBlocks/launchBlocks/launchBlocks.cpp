/*
 * Merges the categories' tables into one on first use and translates a block by looking up its
 * type there; a block that is switched off or of unknown type gives no code.
 */
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {
namespace {

constexpr BlockHandlers (*categories[])() = {
    dataBlocks,      requestBlocks, speechBlocks,   soundBlocks,    videoBlocks, miniSceneBlocks,
    textFieldBlocks, webViewBlocks, deviceBlocks,   controlBlocks,  cloneBlocks, imageBlocks,
    physicsBlocks,   penBlocks,     particleBlocks, joystickBlocks,
};

}  // namespace

const BlockHandlers& BlocksAllHandlers() {
    static const BlockHandlers all = [] {
        BlockHandlers merged;
        // A type listed in two categories keeps the handler of the earlier one.
        for (const auto category : categories) merged.merge(category());
        return merged;
    }();
    return all;
}

Code translateBlock(const BlockContext& context) {
    const auto handler = BlocksAllHandlers().find(context.block.type);
    if (!context.block.isOn || handler == BlocksAllHandlers().end()) return {};
    return handler->second(context);
}

}  // namespace brimlake

// Clones and messages.
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {
namespace {

// For a block whose first parameter is an object that may be left unchosen: "$object1" then stands for `fallback`.
BlockHandler objectOr(const std::string& fallback, const std::string& text) {
    constexpr std::string_view placeholder = "$object1";
    const std::string unchosen = std::string(text).replace(text.find(placeholder), placeholder.size(), fallback);
    return [text, unchosen](const BlockContext& context) {
        return guarded(context.selector(1).value.id() ? text : unchosen)(context);
    };
}

}  // namespace

BlockHandlers cloneBlocks() {
    return {
        {"clone", objectOr("target", "blocks.clones.make($object1)")},
        {"deleteClone", guarded("blocks.clones.delete(target)") + plain("thread.stop()")},
        {"deleteAllClones", objectOr("target", "blocks.clones.deleteAll($object1)")},
        {"addNameClone", guarded("blocks.clones.setName(target, $1)")},

        {"broadcastFunction", guarded("scene:after(0, events.fanOut, scene, $fun1)")},
        // Stored games rely on this: it sends at once and does not wait.
        {"broadcastFunctionAndWait", guarded("events.fanOut(scene, $fun1)")},
        {"broadcastFun>allObjects", guarded("for _, each in ipairs(scene.objectList) do events.fire(each, $fun1) end")},
        {"broadcastFun>allClones",
         guarded("for _, each in ipairs(scene.objectList) do events.fireClones(each, $fun1) end")},
        {"broadcastFun>objectAndClones", objectOr("object", "events.fireWithClones($object1, $fun2)")},
        {"broadcastFun>object", objectOr("object", "events.fire($object1, $fun2)")},
        {"broadcastFun>clones", objectOr("object", "events.fireClones($object1, $fun2)")},
        {"broadcastFun>nameClone", guarded("events.fire(scene.tableNamesClones[$1], $fun2)")},
    };
}

}  // namespace brimlake

// Variables and arrays.
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {
namespace {

// Starts with a space because it is appended straight to an assignment. It must come after that
// assignment, since it reads the variable again to show the new value.
const std::string thenRefresh = " if $shown1 then blocks.variables.refresh($shown1, $var1) end";

// `owner` is the folder whose list holds the saved value. A clone shares its object's.
BlockHandler withOwner(const std::string& text) {
    // The owner is picked while translating, from the kind of the first selector. For global
    // variable 7, saving becomes "local owner = app.idProject game.saveValue(owner, 'variables',
    // 7, var_7)".
    return [text](const BlockContext& context) {
        const std::string& kind = context.selector(1).kind;
        const std::string owner =
            kind == "globalVariable" || kind == "globalArray" ? "app.idProject" : "object.objectPath";
        return guarded("local owner = " + owner + " " + text)(context);
    };
}

}  // namespace

// A nil shown text means that the variable is not on screen. Hiding therefore clears the field
// after discarding the text, which stops later refreshes and lets the two unprotected assignments
// run again. Editing asks for a number on both sides, because Lua raises an error when it adds nil
// or a truth, while setting may store either. Parameter numbers follow the record and not the
// call: adding an element takes the value first and the array second.
BlockHandlers dataBlocks() {
    return {
        // A shown text is refreshed under protection: the text may have gone with its scene.
        {"setVariable", unprotectedWhere(guarded("$var1 = $2" + thenRefresh), 2, "not $shown1", "$var1 = $2")},
        {"editVariable", unprotectedWhere(guarded("$var1 = $var1 + $2" + thenRefresh), 2,
                                          "type($var1) == 'number' and not $shown1", "$var1 = $var1 + $2", true)},

        {"showVariable", guarded("$shown1 = blocks.variables.show(scene, $shown1, $var1, $2, $3)")},
        {"showVariable2", guarded("$shown1 = blocks.variables.show(scene, $shown1, $var1, $2, $3, "
                                  "blocks.variables.style($4, $5, $text6))")},
        {"hideVariable", guarded("display.discard($shown1) $shown1 = nil")},
        {"setAnchorVariable", guarded("$shown1.anchorX = placed($2 / 100) $shown1.anchorY = placed($3 / 100)")},
        {"insertVariableCamera", guarded("cameraGroup:insert($shown1)")},
        {"removeVariableCamera", guarded("notCameraGroup:insert($shown1)")},
        {"toFrontLayerVar", guarded("$shown1:toFront()")},
        {"toBackLayerVar", guarded("$shown1:toBack()")},

        {"saveVariable", withOwner("game.saveValue(owner, 'variables', $id1, $var1)")},
        {"saveArray", withOwner("game.saveValue(owner, 'arrays', $id1, $list1)")},
        {"readVariable", withOwner("$var1 = blocks.variables.savedVariable(owner, $id1, $var1)" + thenRefresh)},
        {"readArray", withOwner("$list1 = blocks.variables.savedArray(owner, $id1, $list1)")},

        {"addElementArray", guarded("local value = $1 $list2[#$list2 + 1] = value")},
        {"deleteElementArray", guarded("table.remove($list1, $2)")},
        {"deleteAllElementsArray", guarded("$list1 = {}")},
        {"pasteElementArray", guarded("blocks.arrays.paste($list2, $3, $1)")},
        {"replaceElementArray", guarded("blocks.arrays.replace($list1, $2, $3)")},
        {"columnStorageToArray", guarded("$list3 = blocks.arrays.column($2, $1)")},
    };
}

}  // namespace brimlake

/*
 * Maps the text field blocks to Lua statements on the fields kept by name in scene.textFields.
 * Apart from creating, deleting and removing the keyboard, the templates go through `onField`,
 * which looks up $1 and leaves the field in the local `field`.
 */
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

namespace {

// The statements find the named field in `field`.
BlockHandler onField(const std::string& statements) {
    return guarded("local field = scene.textFields[$1] " + statements);
}

}  // namespace

BlockHandlers textFieldBlocks() {
    // Only the start of a selection is shifted: 1 to 3 becomes select(0, 3), the first three
    // characters when the start is an offset. `getSelectionTextField` assigns to the variable
    // named by its second parameter. Removing the keyboard looks up no field, since it clears the
    // focus whichever field has it.
    return {
        // The selector says whether the background is taken away.
        {"createTextField", guarded("blocks.views.createTextField(scene, $1, $text2 == 'off', $3, $4, $store5)")},
        {"deleteTextField", guarded("blocks.views.delete(scene.textFields, $1)")},
        {"removeCameraTextField", onField("notCameraGroup:insert(field)")},
        {"insertCameraTextField", onField("cameraGroup:insert(field)")},
        {"setPositionTextField", onField("field.x, field.y = placed($2), -placed($3)")},
        {"editPositionTextField", onField("field:translate(placed($2), -placed($3))")},
        {"setFontSizeTextField", onField("field:setFontSize($2)")},
        {"setTypeInputTextField", onField("field:setInputType($text2)")},
        {"setAlignTextField", onField("field:setAlign($text2)")},
        {"isSecureTextField", onField("field:setSecure($text2 == 'on')")},
        {"placeholderTextField", onField("field:setPlaceholder($2)")},
        {"valueTextField", onField("field.text = $2")},
        {"setColorTextField", onField("field:setTextColor(utils.hexToRgb($2))")},
        {"setSelectionTextField", onField("field:focus() field:select($2 - 1, $3)")},
        {"getSelectionTextField", onField("$var2 = field:selectedText()")},
        {"setKeyboardToTextField", onField("field:focus()")},
        {"removeKeyboardToTextField", plain("views.clearKeyboardFocus()")},
    };
}

}  // namespace brimlake

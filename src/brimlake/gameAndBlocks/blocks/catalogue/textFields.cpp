// Text fields that the player types into.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

// Supplies the palette entries that create text fields, place and style them, and read or set what
// is typed and selected. The field's name is the first slot throughout, with one sample shared by
// all, so fresh blocks work on the same field. Many of these types also appear in usedTypes.
BlockGroup textFieldBlocks() {
    const Slot name = text(Word::sampleTextField);
    // The type strings are looked up again by usedTypes in categoriesBlocks.cpp. Renaming one here
    // alone makes the lookup there throw. getSelectionTextField has two variable slots, which
    // would both start as the same default variable, so the "used" list leaves them unchosen.
    Entries entries{
        block("createTextField", Word::blockCreateTextField, {name, onOrOff("off"), number(400), number(80), variable}),
        block("setPositionTextField", Word::blockSetPositionTextField, {name, number(100), number(200)}),
        block("editPositionTextField", Word::blockEditPositionTextField, {name, number(10), number(20)}),
        block("valueTextField", Word::blockValueTextField, {name, text(Word::sampleGreeting)}),
        block("placeholderTextField", Word::blockPlaceholderTextField, {name, text(Word::sampleGreeting)}),
        block("setFontSizeTextField", Word::blockSetFontSizeTextField, {name, number(16)}),
        block("setColorTextField", Word::blockSetColorTextField, {name, text("#FF0000")}),
        block("setAlignTextField", Word::blockSetAlignTextField, {name, alignment}),
        block("setTypeInputTextField", Word::blockSetTypeInputTextField, {name, option(PartKind::inputType, "phone")}),
        block("isSecureTextField", Word::blockIsSecureTextField, {name, onOrOff("on")}),
        block("setSelectionTextField", Word::blockSetSelectionTextField, {name, number(2), number(4)}),
        block("getSelectionTextField", Word::blockGetSelectionTextField, {name, variable, variable}),
        block("setKeyboardToTextField", Word::blockSetKeyboardToTextField, {name}),
        block("removeKeyboardToTextField", Word::blockRemoveKeyboardToTextField, {name}),
        block("removeCameraTextField", Word::blockRemoveCameraTextField, {name}),
        block("insertCameraTextField", Word::blockInsertCameraTextField, {name}),
        block("deleteTextField", Word::blockDeleteTextField, {name}),
    };
    return {"textFields", "green", std::move(entries)};
}

}  // namespace brimlake::catalogue

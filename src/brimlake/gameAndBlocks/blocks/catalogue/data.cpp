// Variables, arrays and data from the web.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

// Slots stand in the order of a block's parameters, and that order is not uniform:
// `addElementArray` takes the value before the array, `replaceElementArray` the array before the
// value. Reordering the slots of an entry moves its parameters.
BlockGroup dataBlocks() {
    // One slot copied into the three `fb` entries, so their samples agree and blocks taken from
    // the palette unchanged use the same key. It holds a word's id, while `database` holds a
    // formula with a text token.
    const Slot key = text(Word::sampleKey);
    const Slot database = text("https://example.com");
    // `value(1)` and `number(1)` hold the same token and differ only in the width of the cell,
    // wide and narrow; `pasteElementArray` uses both. `showVariable2` begins with the three slots
    // of `showVariable` and adds a number, a colour as text and an alignment.
    Entries entries{
        block("setVariable", Word::blockSetVariable, {variable, value(1)}),
        block("editVariable", Word::blockEditVariable, {variable, value(1)}),
        block("showVariable", Word::blockShowVariable, {variable, number(100), number(200)}),
        block("showVariable2", Word::blockShowVariable2,
              {variable, number(100), number(200), number(150), text("#FF0000"), alignment}),
        block("hideVariable", Word::blockHideVariable, {variable}),
        block("setAnchorVariable", Word::blockSetAnchorVariable, {variable, number(0), number(0)}),
        block("removeVariableCamera", Word::blockRemoveVariableCamera, {variable}),
        block("insertVariableCamera", Word::blockInsertVariableCamera, {variable}),
        block("toFrontLayerVar", Word::blockToFrontLayerVar, {variable}),
        block("toBackLayerVar", Word::blockToBackLayerVar, {variable}),
        block("saveVariable", Word::blockSaveVariable, {variable}),
        block("readVariable", Word::blockReadVariable, {variable}),
        block("addElementArray", Word::blockAddElementArray, {value(1), array}),
        block("pasteElementArray", Word::blockPasteElementArray, {value(1), array, number(1)}),
        block("replaceElementArray", Word::blockReplaceElementArray, {array, number(1), value(1)}),
        block("deleteElementArray", Word::blockDeleteElementArray, {array, number(1)}),
        block("deleteAllElementsArray", Word::blockDeleteAllElementsArray, {array}),
        block("saveArray", Word::blockSaveArray, {array}),
        block("readArray", Word::blockReadArray, {array}),
        block("columnStorageToArray", Word::blockColumnStorageToArray, {number(2), text("1,2,3"), array}),
        block("getRequest", Word::blockGetRequest, {text("https://example.com"), variable}),
        block("fbSetValue", Word::blockFbSetValue, {value(1), key, database}),
        block("fbGetValue", Word::blockFbGetValue, {key, database, variable}),
        block("fbDelValue", Word::blockFbDelValue, {key, database}),
    };
    return {"data", "red", std::move(entries)};
}

}  // namespace brimlake::catalogue

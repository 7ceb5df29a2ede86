// Mini scenes: named groups that move, turn and fade as one.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

// Supplies the palette entries that create, fill, place, fade, hide and delete mini scenes. The
// blocks find their mini scene by a name, which stands first in the slots. All of them get the
// same sample name, so a fresh create block and a fresh position block already refer to the same
// mini scene.
BlockGroup miniSceneBlocks() {
    // Holds the Word and not its text. sampleOf() looks the text up, so the names agree within one
    // palette whatever the language.
    const Slot name = text(Word::sampleMiniScene);
    Entries entries{
        block("createMiniScene", Word::blockCreateMiniScene, {name}),
        block("miniSceneInsert", Word::blockMiniSceneInsert, {name}),
        block("miniSceneInsertMiniScene", Word::blockMiniSceneInsertMiniScene,
              {name, text(Word::sampleOtherMiniScene)}),
        block("insertWebInMiniScene", Word::blockInsertWebInMiniScene, {name, text(Word::sampleWebView)}),
        block("setPositionMiniScene", Word::blockSetPositionMiniScene, {name, number(100), number(200)}),
        block("editPositionMiniScene", Word::blockEditPositionMiniScene, {name, number(10), number(20)}),
        block("setSizeMiniScene", Word::blockSetSizeMiniScene, {name, number(60)}),
        block("editSizeMiniScene", Word::blockEditSizeMiniScene, {name, number(10)}),
        block("setRotationMiniScene", Word::blockSetRotationMiniScene, {name, number(90)}),
        block("editRotationMiniScene", Word::blockEditRotationMiniScene, {name, number(15)}),
        block("setAlphaMiniScene", Word::blockSetAlphaMiniScene, {name, number(50)}),
        block("editAlphaMiniScene", Word::blockEditAlphaMiniScene, {name, number(25)}),
        block("miniSceneHide", Word::blockMiniSceneHide, {name}),
        block("miniSceneShow", Word::blockMiniSceneShow, {name}),
        block("miniSceneRemoveCamera", Word::blockMiniSceneRemoveCamera, {name}),
        block("miniSceneInsertCamera", Word::blockMiniSceneInsertCamera, {name}),
        block("deleteMiniScene", Word::blockDeleteMiniScene, {name}),
    };
    // This key has to match the "miniScenes" row of blockCategories(), or the records land in a
    // list that no category names.
    return {"miniScenes", "yellow", std::move(entries)};
}

}  // namespace brimlake::catalogue

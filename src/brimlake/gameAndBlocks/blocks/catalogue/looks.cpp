// How an object and the background look, speech bubbles and the camera.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

// Supplies the palette entries that change an object's image, size, transparency and colour, let
// it speak, and set the background and camera. Each entry pairs a type string with its words and
// with the slots that hold sample values. categoriesBlocks() later turns the slots into the
// parameters of a ready-made record. Samples given as a Word stay ids until then, so the greeting
// in sayTime follows the language in use when the palette is built.
BlockGroup looksBlocks() {
    // Slot order is parameter order, because readyMade() pushes one parameter per slot:
    // setBackgroundColor starts as 255, 80, 200. Swapping two slots swaps the values in new
    // blocks.
    Entries entries{
        block("setImageToName", Word::blockSetImageToName, {image}),
        block("setImageToId", Word::blockSetImageToId, {number(1)}),
        block("nextImage", Word::blockNextImage),
        block("previousImage", Word::blockPreviousImage),
        block("getLinkImage", Word::blockGetLinkImage, {text("https://example.com/a.png")}),
        block("setSize", Word::blockSetSize, {number(60)}),
        block("editSize", Word::blockEditSize, {number(10)}),
        block("hide", Word::blockHide),
        block("show", Word::blockShow),
        block("setAlpha", Word::blockSetAlpha, {number(50)}),
        block("editAlpha", Word::blockEditAlpha, {number(25)}),
        block("setBrightness", Word::blockSetBrightness, {number(50)}),
        block("editBrightness", Word::blockEditBrightness, {number(25)}),
        block("setColor", Word::blockSetColor, {number(90)}),
        block("editColor", Word::blockEditColor, {number(25)}),
        block("setAnchor", Word::blockSetAnchor, {number(0), number(0)}),
        block("sayTime", Word::blockSayTime, {text(Word::sampleGreeting), number(2)}),
        block("thinkTime", Word::blockThinkTime, {text(Word::sampleThought), number(2)}),
        block("ask", Word::blockAsk, {text(Word::sampleQuestion), variable, message}),
        block("setImageBackgroundToName", Word::blockSetImageBackgroundToName, {background}),
        block("setImageBackgroundToId", Word::blockSetImageBackgroundToId, {number(1)}),
        block("setBackgroundColor", Word::blockSetBackgroundColor, {number(255), number(80), number(200)}),
        block("setBackgroundColorHex", Word::blockSetBackgroundColorHex, {text("#00B4F1")}),
        block("focusCameraToObject", Word::blockFocusCameraToObject, {number(0), number(0)}),
        block("removeFocusCameraToObject", Word::blockRemoveFocusCameraToObject),
        block("removeObjectCamera", Word::blockRemoveObjectCamera),
        block("insertObjectCamera", Word::blockInsertObjectCamera),
        block("drawMode", Word::blockDrawMode, {onOrOff("on")}),
    };
    // The first string is the map key under which categoriesBlocks() files the records, so it has
    // to equal a key in blockCategories().
    return {"images", "green", std::move(entries)};
}

}  // namespace brimlake::catalogue

// Drawing with the pen.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"

namespace brimlake::catalogue {

// Supplies the palette entries for the pen, filed under the key "pen"; the three numbers of
// setColorPen become its parameters in the order given, 255, 0, 0.
BlockGroup penBlocks() {
    Entries entries{
        block("lowerPen", Word::blockLowerPen),
        block("raisePen", Word::blockRaisePen),
        block("setSizePen", Word::blockSetSizePen, {number(8)}),
        block("setColorPen", Word::blockSetColorPen, {number(255), number(0), number(0)}),
        block("stamp", Word::blockStamp),
        block("clearPen", Word::blockClearPen),
    };
    return {"pen", "darkgreen", std::move(entries)};
}

}  // namespace brimlake::catalogue

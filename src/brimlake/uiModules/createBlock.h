// A block record as it is drawn: the picture across the content width, the labels and a cell for each parameter.
#pragma once

#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"
#include "brimlake/uiModules/scriptNames.h"
#include "platform/display/group.h"

namespace brimlake {

class Image;
class Text;

struct BlockCell {
    PartKind typeParameter = PartKind::cell;
    Ref<DisplayObject> hitArea;    // has no listener until the caller gives it one
    Ref<DisplayObject> underline;  // null for a selector
    Ref<Text> text;
};

// Its origin is its centre.
class DrawnBlock : public Group {
public:
    Ref<Image> image1;             // the picture
    Ref<Image> image2;             // its last column, stretched; the picture itself once it is in one piece
    std::vector<BlockCell> cells;  // cell k shows parameter k

    // Greys the pictures. `createBlock` does not look at the record's state.
    void showSwitchedOff(bool isOff);
    // Lets what lies beneath show through, with the picture in one piece: the two would show where they overlap.
    void showSeeThrough(double alpha);
    // Brings the texts of all cells up to date with the record that the block was drawn from.
    void refreshCells(const BlockRecord& record, const ScriptNames& names = {});
};

// At the screen's centre and in no group yet. A type that the catalogue lacks is drawn as a light block without cells.
Ref<DrawnBlock> createBlock(const BlockRecord& record, const ScriptNames& names = {});

// The height that `createBlock` would give, without drawing anything.
double blockHeight(std::string_view type);

}  // namespace brimlake

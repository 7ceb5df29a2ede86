// A script as a column of drawn blocks in a tab's scroll view. A block exists on screen only while it is in view, so a
// long script costs no more than a short one.
#pragma once

#include <map>

#include "brimlake/ui/scripts/editorTab.h"
#include "brimlake/uiModules/createBlock.h"

namespace brimlake {

class BlockColumn {
public:
    // Called for each block as it comes into view, to give it its listeners.
    using Decorate = std::function<void(const Ref<DrawnBlock>& block, std::size_t index)>;

    // Room kept for a block that is being dragged.
    struct Gap {
        std::size_t index = 0;  // of the block below it
        double height = 0;
    };

    // It must live as long as the page's content.
    explicit BlockColumn(const TabPage& page);

    // Replaces what is shown. The view stays where it is, as far as the new length allows.
    void show(Script blocks, Decorate decorate = {}, std::optional<Gap> gap = {});
    // Draws the blocks in view again, with the project's names as they are now.
    void redraw();

    // Of a block's centre, in the content.
    double y(std::size_t index) const { return centres_[index]; }
    double gapY() const;
    // The first block whose centre is at or below `y`; the number of blocks when there is none.
    std::size_t firstBelow(double y) const;

    // The block above or below the gap slides across it.
    void raiseGap();
    void lowerGap();

    // Grey when it is switched off.
    Ref<DrawnBlock> draw(const BlockRecord& record) const;

private:
    void slide(std::size_t index, double distance);
    void forgetDrawing();
    void drawWhatIsInView();

    TabPage page_;
    Ref<Group> group_;
    Script blocks_;
    std::vector<double> centres_;
    Decorate decorate_;
    Gap gap_;
    ScriptNames names_;
    std::map<std::size_t, Ref<DrawnBlock>> drawn_;
};

}  // namespace brimlake

// Multi-select in a script: the blocks step aside for checkboxes, and marking one marks its span.
#pragma once

#include "brimlake/gameAndBlocks/blocks/scriptEditing.h"
#include "brimlake/ui/scripts/blockColumn.h"

namespace brimlake {

class BlockSelection {
public:
    // Takes the column over; show something else in it before the selection is destroyed.
    BlockSelection(BlockColumn& column, Ref<ScrollView> scroll, const Script& script);
    BlockSelection(const BlockSelection&) = delete;
    BlockSelection& operator=(const BlockSelection&) = delete;

    Marks marks() const;

private:
    enum class Mark { none, own, throughSpan };

    void decorate(DrawnBlock& block, std::size_t index);
    void addCheckbox(DrawnBlock& block, std::size_t index);
    void flip(std::size_t index);

    BlockColumn& column_;
    Ref<ScrollView> scroll_;
    const Script& script_;
    std::vector<Mark> marks_;
};

}  // namespace brimlake

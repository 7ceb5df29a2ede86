/*
 * Moves a script's blocks right and puts checkboxes in the margin this frees. The column calls
 * decorate() for a block it draws, which reads marks_, a list parallel to the script. A tap goes
 * through flip(), which changes marks_ and has the column draw again, so the pictures follow from
 * the marks.
 */
#include "brimlake/ui/scripts/blockSelection.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace brimlake {
namespace {

constexpr double spannedBlockAlpha = 0.75;
constexpr double lockedCheckboxAlpha = 0.25;

double marginWidth() {
    return contentWidth / 10;
}

}  // namespace

BlockSelection::BlockSelection(BlockColumn& column, Ref<ScrollView> scroll, const Script& script)
    : column_(column), scroll_(std::move(scroll)), script_(script), marks_(script.size(), Mark::none) {
    column.show(script, [this](const Ref<DrawnBlock>& block, std::size_t index) { decorate(*block, index); });
}

Marks BlockSelection::marks() const {
    Marks marked;
    for (const Mark mark : marks_) marked.push_back(mark != Mark::none);
    return marked;
}

void BlockSelection::decorate(DrawnBlock& block, std::size_t index) {
    block.translate(marginWidth(), 0);
    if (marks_[index] == Mark::throughSpan) block.showSeeThrough(spannedBlockAlpha);
    if (handlingOf(script_, index) == Handling::free) addCheckbox(block, index);
}

void BlockSelection::addCheckbox(DrawnBlock& block, std::size_t index) {
    const Mark mark = marks_[index];
    // The checkbox is a child of the block, so its x counts from where the translate has put the
    // block. With a margin of 72 and the block at 400 it is 36 - 400 = -364.
    const double x = marginWidth() / 2 - block.x();

    const auto checkbox =
        block.add<Image>(resourceFile(mark == Mark::none ? "images/checkbox_1.png" : "images/checkbox_2.png"));
    checkbox->setSize(contentWidth / 20, contentWidth / 20);
    checkbox->setX(x);
    if (mark != Mark::none) checkbox->setTint(colors::accent);
    if (mark == Mark::throughSpan) {
        // The block's own alpha applies to its children too: 0.25 / 0.75 is a third, and a third
        // of 0.75 gives 0.25 on screen.
        checkbox->setAlpha(lockedCheckboxAlpha / spannedBlockAlpha);
        return;
    }

    // The picture alone is a small thing to hit.
    const auto margin = block.add<Rect>(marginWidth(), blockHeight(script_[index].type), Color::clear());
    margin->setX(x);
    pressable(margin, {.action = [this, index] { flip(index); }, .scroll = scroll_, .slop = anyMoveSlop});
}

void BlockSelection::flip(std::size_t index) {
    const bool isMarked = marks_[index] == Mark::none;
    // The fill covers the block itself, so its own mark has to follow. If the span of block 2 ends
    // at 5, marking makes 2 own and 3 and 4 throughSpan; unmarking clears all three, even those
    // once marked singly.
    std::fill(marks_.begin() + index, marks_.begin() + spanEnd(script_, index),
              isMarked ? Mark::throughSpan : Mark::none);
    if (isMarked) marks_[index] = Mark::own;
    column_.redraw();
}

}  // namespace brimlake

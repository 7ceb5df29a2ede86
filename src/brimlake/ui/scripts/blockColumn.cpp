/*
 * Computes the centre of each block in a script, but draws only those in or next to the view.
 * Scrolling, showing and sliding all end in drawWhatIsInView, which compares the wanted range with
 * drawn_. Moving the gap by one place shifts a single centre, so the rest of the layout stands.
 */
#include "brimlake/ui/scripts/blockColumn.h"

#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr double slideMs = 200;

// Each block covers the tab of the one above it.
double overlap() {
    return contentWidth / 60;
}

}  // namespace

BlockColumn::BlockColumn(const TabPage& page) : page_(page), group_(page.content->add<Group>()) {
    page.scroll->onScroll(whileAlive(group_, [this] { drawWhatIsInView(); }));
}

void BlockColumn::show(Script blocks, Decorate decorate, std::optional<Gap> gap) {
    blocks_ = std::move(blocks);
    decorate_ = std::move(decorate);
    gap_ = gap.value_or(Gap{});

    centres_.clear();
    double bottom = 0;
    // One turn more than there are blocks, for a gap below the last. With an overlap of 5, two
    // blocks of 40 are centred on 15 and 50; a gap of 60 between them moves the second to 105.
    for (std::size_t i = 0; i <= blocks_.size(); ++i) {
        if (gap && gap->index == i) bottom += gap->height - overlap();
        if (i == blocks_.size()) break;
        const double height = blockHeight(blocks_[i].type);
        bottom += height - overlap();
        centres_.push_back(bottom - height / 2);
    }

    forgetDrawing();
    page_.setContentHeight(bottom);
    drawWhatIsInView();
}

void BlockColumn::redraw() {
    forgetDrawing();
    drawWhatIsInView();
}

double BlockColumn::gapY() const {
    // Wraps round when the index is 0, but is not used then.
    const std::size_t above = gap_.index - 1;
    const double top = gap_.index == 0 ? 0 : y(above) + blockHeight(blocks_[above].type) / 2;
    return top - overlap() + gap_.height / 2;
}

std::size_t BlockColumn::firstBelow(double y) const {
    // A binary search, so the centres must stay in ascending order.
    return std::ranges::lower_bound(centres_, y) - centres_.begin();
}

void BlockColumn::raiseGap() {
    // The block above the gap moves down, so the gap must not be at index 0.
    slide(--gap_.index, gap_.height - overlap());
}

void BlockColumn::lowerGap() {
    slide(gap_.index++, overlap() - gap_.height);
}

Ref<DrawnBlock> BlockColumn::draw(const BlockRecord& record) const {
    Ref<DrawnBlock> block = createBlock(record, names_);
    block->showSwitchedOff(!record.isOn);
    return block;
}

void BlockColumn::slide(std::size_t index, double distance) {
    // The centre jumps at once and only the drawing glides, so lookups during the slide see the
    // final place.
    centres_[index] += distance;
    if (const auto found = drawn_.find(index); found != drawn_.end()) {
        transitions().start(found->second, {.ms = slideMs, .easing = Easing::inOutQuad, .y = y(index)});
    }
    drawWhatIsInView();
}

void BlockColumn::forgetDrawing() {
    drawn_.clear();
    group_->removeChildren();
    names_ = {};
}

void BlockColumn::drawWhatIsInView() {
    // The block on either side of those whose centres are in view may reach into it.
    const double top = -page_.scroll->offset();
    // Takes in one block above the view without going below 0.
    const std::size_t first = std::max<std::size_t>(firstBelow(top), 1) - 1;
    const std::size_t end = std::min(firstBelow(top + page_.scroll->height()) + 1, blocks_.size());

    std::erase_if(drawn_, [&](const auto& entry) {
        const bool isOutOfView = entry.first < first || entry.first >= end;
        if (isOutOfView) entry.second->remove();
        return isOutOfView;
    });
    for (std::size_t i = first; i < end; ++i) {
        if (drawn_.contains(i)) continue;
        const Ref<DrawnBlock> block = drawn_[i] = draw(blocks_[i]);
        block->setPosition(CENTER_X, y(i));
        // Blocks that left the view are already gone and the loop ascends, so i - first is the
        // block's place among the children.
        group_->insert(block, i - first);
        if (decorate_) decorate_(block, i);
    }
}

}  // namespace brimlake

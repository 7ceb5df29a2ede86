/*
 * Shows items as rows that can be tapped, ticked and dragged, in two parallel vectors: `rows_` has
 * the views and their resting places, `states_` has what the order rules need. `show` matches new
 * items to old rows by key, and `layOut` then places everything. During a drag, `step` takes the
 * row past its neighbours one at a time. Each change of order must move both vectors alike and
 * recompute the resting places.
 */
#include "brimlake/uiModules/listScreen/rowList.h"

#include <map>

#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/listScreen/rowGesture.h"
#include "brimlake/uiModules/roundButtons.h"
#include "platform/display/shapes.h"
#include "platform/engine.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {

void thenEvenOnFailure(const Action& work, const Action& reload) {
    try {
        work();
    } catch (...) {
        reload();
        throw;
    }
    // Called outside the `try`, so that a failure of `reload` itself does not make it run twice.
    reload();
}

RowList::RowList(Ref<ScrollView> scroll, Ref<Group> content, RowListOptions options)
    : scroll_(std::move(scroll)), content_(std::move(content)), options_(std::move(options)) {
    scroll_->onScroll(whileAlive(content_, [this] { fillFramesInView(); }));
}

void RowList::show(const std::vector<ListItem>& items) {
    // Needs the old order, which is cleared below; the rows it reveals carry that state over
    // through `spare`.
    revealOrphans(items);
    // A multimap, so that items with equal keys each take a row of their own. A kept row brings
    // along its view, its filled mark and whether it is hidden; a row that no item claims is
    // removed from the screen.
    std::multimap<std::string, std::pair<Row, RowState>> spare;
    for (std::size_t index = 0; index < size(); ++index) {
        spare.insert({row(index).key, {rows_[index], states_[index]}});
    }
    rows_.clear();
    states_.clear();
    for (const ListItem& item : items) {
        const auto kept = spare.extract(item.key);
        rows_.push_back(kept ? kept.mapped().first : makeRow(item));
        states_.push_back(kept ? kept.mapped().second : RowState{item.kind});
        rows_.back().view->setName(item.name);
        rows_.back().view->setClosed(item.isClosed);
    }
    for (const auto& [key, gone] : spare) gone.first.view->group->remove();

    for (std::size_t index = 0; index < size(); ++index) {
        // A new row starts as open, so a new closed header counts as changed and hides its group.
        // A header that was closed before is skipped, which leaves rows added under it in sight.
        if (states_[index].isClosed == items[index].isClosed) continue;
        states_[index].isClosed = items[index].isClosed;
        setGroupHidden(states_, index, items[index].isClosed);
    }
    layOut();
}

// A header that goes takes none of its rows with it.
void RowList::revealOrphans(const std::vector<ListItem>& items) {
    for (std::size_t index = 0; index < size(); ++index) {
        if (states_[index].kind != RowKind::header) continue;
        if (std::ranges::count(items, row(index).key, &ListItem::key) == 0) setGroupHidden(states_, index, false);
    }
}

// The callbacks hold the view and ask for its index when they run, since reordering and `show`
// shift positions.
RowList::Row RowList::makeRow(const ListItem& item) {
    const auto owned = std::make_shared<ListRow>(*content_, item, options_.withHandles);
    ListRow& view = owned->group->hold(owned);
    listenToGround(view);
    if (view.menuIcon) {
        pressable(view.menuIcon, {.action = [this, &view] { options_.menuTapped(indexOf(view)); },
                                  .scroll = scroll_,
                                  .slop = options_.menuIconSlop});
    }
    if (view.checkbox) {
        pressable(view.checkbox, {.feedback = [&view](bool pressed) { view.setCheckboxPressed(pressed); },
                                  .action = [&view] { view.setTicked(!view.isTicked()); },
                                  .scroll = scroll_});
    }
    return {&view};
}

void RowList::listenToGround(ListRow& view) {
    const bool isMovable = options_.reordering.step && view.kind == RowKind::entry;
    onRowGesture(view.ground, {.scroll = scroll_,
                               .slop = options_.rowSlop,
                               .feedback = [&view](bool pressed) { view.setPressed(pressed); },
                               .canLift = [this, isMovable] { return isMovable && mode_ == RowMode::normal; },
                               .tap = [this, &view] { options_.tapped(indexOf(view)); },
                               .lift = [this, &view](Point finger) { lift(view, finger); },
                               .drag = [this, &view](Point finger) { drag(view, finger); },
                               .drop = [this, &view] { drop(view); }});
}

std::size_t RowList::indexOf(const ListRow& view) const {
    return std::ranges::find(rows_, &view, &Row::view) - rows_.begin();
}

double RowList::menuTop(std::size_t index) const {
    const double rowMiddle = content_->localToStage({0, rows_[index].restingY}).y;
    const double aboveMiddle = contentWidth / 6.5 - listRowHeight() / 4.5 / 1.25;
    return rowMiddle - aboveMiddle;
}

void RowList::setMode(RowMode mode) {
    mode_ = mode;
    for (std::size_t index = 0; index < size(); ++index) {
        rows_[index].view->setMode(mode);
        if (states_[index].kind == RowKind::background) states_[index].isHidden = mode == RowMode::renaming;
    }
    layOut();
}

// Rows hidden in a closed group are left out, so select-all passes them by and `ticked` ignores
// their ticks.
RowIndices RowList::tickable() const {
    RowIndices found;
    for (std::size_t index = 0; index < size(); ++index) {
        if (states_[index].kind == RowKind::entry && !states_[index].isHidden) found.push_back(index);
    }
    return found;
}

RowIndices RowList::ticked() const {
    RowIndices found = tickable();
    std::erase_if(found, [this](std::size_t index) { return !row(index).isTicked(); });
    return found;
}

void RowList::tickAll(bool ticked) {
    for (const std::size_t index : tickable()) rows_[index].view->setTicked(ticked);
}

// Resting places are row centres. For a background row and an entry the tops are 0, 1.5 and 2.5,
// so the centres lie at 0.5 and 2 entry heights; the caption's half is not part of the
// background's own height.
void RowList::findRestingPlaces() {
    const std::vector<double> tops = rowTops(states_);
    for (std::size_t index = 0; index < size(); ++index) {
        rows_[index].restingY = (tops[index] + rowHeightOf(states_[index].kind) / 2) * listRowHeight();
    }
}

void RowList::layOut() {
    findRestingPlaces();
    for (std::size_t index = 0; index < size(); ++index) {
        Group& group = *row(index).group;
        // A glide still running would move the row away from the place set here.
        transitions().cancel(group);
        group.setY(rows_[index].restingY);
        group.setVisible(!states_[index].isHidden);
    }
    scroll_->setScrollLength(rowTops(states_).back() * listRowHeight() + roomForRoundButtons());
    fillFramesInView();
}

// Keeps a margin of one row beyond each edge. With an offset of -300, rows 100 high and a view of
// 800, framed rows with centres from 200 to 1200 are filled.
void RowList::fillFramesInView() {
    const double top = -scroll_->offset() - listRowHeight();
    const double bottom = -scroll_->offset() + scroll_->height() + listRowHeight();
    for (std::size_t index = 0; index < size(); ++index) {
        Row& row = rows_[index];
        if (row.isFilled || !row.view->frame || states_[index].isHidden) continue;
        if (row.restingY < top || row.restingY > bottom) continue;
        // Marked before the call, so a picture that throws is not tried again on each scroll.
        row.isFilled = true;
        options_.fillFrame(index, *row.view);
    }
}

void RowList::lift(ListRow& view, Point finger) {
    isDragging_ = true;
    transitions().cancel(*view.group);
    view.group->toFront();
    if (options_.reordering.jumpsToFinger) view.group->setY(content_->stageToLocal(finger).y);
}

void RowList::drag(ListRow& view, Point finger) {
    view.group->setY(content_->stageToLocal(finger).y);
    bool stepped = step(view);
    while (stepped && options_.reordering.passesManyRowsAtOnce) stepped = step(view);
}

// Passes one neighbour, once the row is more than half its height away from its resting place.
bool RowList::step(ListRow& view) {
    const std::size_t from = indexOf(view);
    const double away = view.group->y() - rows_[from].restingY;
    // With rows 100 high, a resting place of 250 and the row at 310, it is 60 away and steps down
    // past an entry. Resting at 350 it is 40 away, which ends the loop in `drag`.
    if (std::abs(away) <= listRowHeight() / 2) return false;
    const auto to = reorderTarget(states_, from, away < 0 ? Direction::up : Direction::down);
    if (!to) return false;

    options_.reordering.step(from, *to);
    moveElement(rows_, from, *to);
    moveElement(states_, from, *to);
    findRestingPlaces();
    for (std::size_t index = std::min(from, *to); index <= std::max(from, *to); ++index) {
        // The dragged row stays under the finger; the rows it passed glide.
        if (index == *to) continue;
        transitions().start(row(index).group,
                            {.ms = 200, .easing = options_.reordering.easing, .y = rows_[index].restingY});
    }
    return true;
}

void RowList::drop(ListRow& view) {
    isDragging_ = false;
    const std::size_t index = indexOf(view);
    view.group->setY(rows_[index].restingY);
    // Just this case lays out afresh, which closes the gap; otherwise the neighbours' glides are
    // left to finish.
    if (liesInClosedGroup(states_, index)) {
        states_[index].isHidden = true;
        layOut();
    }
    if (options_.reordering.dropped) options_.reordering.dropped();
}

}  // namespace brimlake
